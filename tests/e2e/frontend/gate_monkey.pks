# 500 random taps, like a child's, on the two screens with doors out of the
# game; the gate is opened again whenever a tap closed it. Nothing opens, and
# no error is logged.
scene Policies

def reopen_policy_gate
  if active policyBtn
    if not active parentGate
      press policyBtn
    end
  end
end

def reopen_rate_gate
  if not active parentGate
    press rateBtn
  end
end

call reopen_policy_gate
down 1.36 1.90
up
call reopen_policy_gate
down -3.04 -2.45
up
call reopen_policy_gate
down 2.75 2.56
up
call reopen_policy_gate
down -2.08 -1.88
up
call reopen_policy_gate
down 2.24 2.81
up
call reopen_policy_gate
down -4.73 -3.15
up
call reopen_policy_gate
down -1.79 -1.40
up
call reopen_policy_gate
down 1.28 -2.23
up
call reopen_policy_gate
down -5.91 -1.21
up
call reopen_policy_gate
down -3.34 -1.39
up
call reopen_policy_gate
down -1.07 -2.03
up
call reopen_policy_gate
down 5.97 0.85
up
call reopen_policy_gate
down 2.90 -0.88
up
call reopen_policy_gate
down 5.49 2.38
up
call reopen_policy_gate
down -3.19 1.48
up
call reopen_policy_gate
down 5.61 0.50
up
call reopen_policy_gate
down -1.63 -0.86
up
call reopen_policy_gate
down 4.21 0.24
up
call reopen_policy_gate
down 5.48 1.31
up
call reopen_policy_gate
down 4.01 1.16
up
call reopen_policy_gate
down -1.56 -1.20
up
call reopen_policy_gate
down 5.78 1.39
up
call reopen_policy_gate
down -1.18 -2.83
up
call reopen_policy_gate
down -1.07 1.52
up
call reopen_policy_gate
down -2.13 2.65
up
call reopen_policy_gate
down -4.83 0.72
up
call reopen_policy_gate
down 2.32 -3.06
up
call reopen_policy_gate
down 2.02 1.19
up
call reopen_policy_gate
down 2.69 1.59
up
call reopen_policy_gate
down 2.55 3.33
up
call reopen_policy_gate
down 5.19 -1.16
up
call reopen_policy_gate
down 0.53 3.15
up
call reopen_policy_gate
down -3.17 -0.98
up
call reopen_policy_gate
down 3.43 1.58
up
call reopen_policy_gate
down -0.93 -3.18
up
call reopen_policy_gate
down 3.36 2.91
up
call reopen_policy_gate
down 4.93 1.70
up
call reopen_policy_gate
down 4.67 1.90
up
call reopen_policy_gate
down -2.99 0.87
up
call reopen_policy_gate
down -0.58 0.85
up
call reopen_policy_gate
down 1.50 -2.89
up
call reopen_policy_gate
down 4.52 -1.30
up
call reopen_policy_gate
down -0.77 -0.87
up
call reopen_policy_gate
down -5.32 -1.95
up
call reopen_policy_gate
down -0.09 3.38
up
call reopen_policy_gate
down 2.41 -2.20
up
call reopen_policy_gate
down -2.71 -3.10
up
call reopen_policy_gate
down 4.83 0.39
up
call reopen_policy_gate
down 5.84 -3.14
up
call reopen_policy_gate
down -0.69 1.80
up
call reopen_policy_gate
down 3.69 1.22
up
call reopen_policy_gate
down 3.91 -0.87
up
call reopen_policy_gate
down 4.91 -2.82
up
call reopen_policy_gate
down 2.47 -3.48
up
call reopen_policy_gate
down 2.64 -2.33
up
call reopen_policy_gate
down -2.23 2.92
up
call reopen_policy_gate
down -1.17 2.87
up
call reopen_policy_gate
down 1.22 -2.98
up
call reopen_policy_gate
down 1.20 -0.52
up
call reopen_policy_gate
down 5.13 -2.94
up
call reopen_policy_gate
down 6.24 -0.60
up
call reopen_policy_gate
down -0.32 0.97
up
call reopen_policy_gate
down -2.54 2.00
up
call reopen_policy_gate
down -1.07 0.30
up
call reopen_policy_gate
down 4.39 -2.88
up
call reopen_policy_gate
down -2.47 -1.37
up
call reopen_policy_gate
down -3.51 1.59
up
call reopen_policy_gate
down -1.47 1.30
up
call reopen_policy_gate
down 3.47 -0.53
up
call reopen_policy_gate
down 2.09 -0.26
up
call reopen_policy_gate
down -5.97 -3.45
up
call reopen_policy_gate
down 4.28 -0.96
up
call reopen_policy_gate
down 0.90 -1.29
up
call reopen_policy_gate
down -1.97 1.53
up
call reopen_policy_gate
down 0.34 3.06
up
call reopen_policy_gate
down 0.34 0.87
up
call reopen_policy_gate
down 3.92 2.21
up
call reopen_policy_gate
down 3.57 2.49
up
call reopen_policy_gate
down -0.77 0.78
up
call reopen_policy_gate
down -5.91 0.14
up
call reopen_policy_gate
down -5.62 -0.56
up
call reopen_policy_gate
down -2.72 2.01
up
call reopen_policy_gate
down 2.83 1.24
up
call reopen_policy_gate
down -2.71 -2.22
up
call reopen_policy_gate
down -3.08 2.10
up
call reopen_policy_gate
down -5.77 0.90
up
call reopen_policy_gate
down 1.50 -2.81
up
call reopen_policy_gate
down 3.30 3.07
up
call reopen_policy_gate
down -4.42 -2.76
up
call reopen_policy_gate
down 4.02 -1.21
up
call reopen_policy_gate
down -0.04 1.47
up
call reopen_policy_gate
down 3.52 -0.89
up
call reopen_policy_gate
down -4.55 -0.75
up
call reopen_policy_gate
down 0.93 1.31
up
call reopen_policy_gate
down 1.44 2.73
up
call reopen_policy_gate
down -0.22 3.06
up
call reopen_policy_gate
down -1.26 -3.01
up
call reopen_policy_gate
down 2.62 -1.79
up
call reopen_policy_gate
down 3.34 1.62
up
call reopen_policy_gate
down 4.77 2.90
up
scene MainMenu
wait 1.05
call reopen_rate_gate
down -2.65 -2.33
up
call reopen_rate_gate
down 0.43 -0.12
up
call reopen_rate_gate
down 1.03 2.01
up
call reopen_rate_gate
down -1.78 2.40
up
call reopen_rate_gate
down 1.74 0.77
up
call reopen_rate_gate
down -6.17 1.02
up
call reopen_rate_gate
down -4.79 2.57
up
call reopen_rate_gate
down -6.25 2.36
up
call reopen_rate_gate
down 2.42 0.34
up
call reopen_rate_gate
down 2.31 3.06
up
call reopen_rate_gate
down 5.32 2.98
up
call reopen_rate_gate
down 6.28 0.81
up
call reopen_rate_gate
down 6.22 -1.61
up
call reopen_rate_gate
down -2.56 -2.35
up
call reopen_rate_gate
down 2.46 2.43
up
call reopen_rate_gate
down -5.69 2.48
up
call reopen_rate_gate
down -4.62 1.65
up
call reopen_rate_gate
down -0.32 1.63
up
call reopen_rate_gate
down 1.21 1.02
up
call reopen_rate_gate
down -0.06 -1.45
up
call reopen_rate_gate
down -4.97 -0.66
up
call reopen_rate_gate
down 3.60 0.14
up
call reopen_rate_gate
down 4.34 -1.14
up
call reopen_rate_gate
down 3.69 3.30
up
call reopen_rate_gate
down -5.36 -0.02
up
call reopen_rate_gate
down -0.31 -0.04
up
call reopen_rate_gate
down -5.11 0.61
up
call reopen_rate_gate
down 1.00 2.86
up
call reopen_rate_gate
down -1.89 1.55
up
call reopen_rate_gate
down -2.46 1.12
up
call reopen_rate_gate
down -1.93 0.17
up
call reopen_rate_gate
down 0.50 -2.41
up
call reopen_rate_gate
down 1.64 -0.26
up
call reopen_rate_gate
down 0.68 2.52
up
call reopen_rate_gate
down 6.27 -0.39
up
call reopen_rate_gate
down -1.44 1.50
up
call reopen_rate_gate
down 4.84 -2.56
up
call reopen_rate_gate
down -2.57 2.51
up
call reopen_rate_gate
down 2.15 -2.41
up
call reopen_rate_gate
down 0.29 2.94
up
call reopen_rate_gate
down 3.89 3.21
up
call reopen_rate_gate
down 2.43 -0.30
up
call reopen_rate_gate
down -0.26 1.67
up
call reopen_rate_gate
down -6.04 3.32
up
call reopen_rate_gate
down 2.83 1.88
up
call reopen_rate_gate
down -3.09 -3.44
up
call reopen_rate_gate
down -1.33 2.66
up
call reopen_rate_gate
down -2.54 -1.11
up
call reopen_rate_gate
down 2.04 -0.40
up
call reopen_rate_gate
down 1.78 -2.26
up
call reopen_rate_gate
down -4.79 2.43
up
call reopen_rate_gate
down -3.06 0.61
up
call reopen_rate_gate
down -3.90 -1.22
up
call reopen_rate_gate
down -5.49 3.03
up
call reopen_rate_gate
down 5.80 -1.27
up
call reopen_rate_gate
down 4.80 0.30
up
call reopen_rate_gate
down 1.67 -1.75
up
call reopen_rate_gate
down 3.79 -0.37
up
call reopen_rate_gate
down -4.74 0.06
up
call reopen_rate_gate
down 4.23 0.42
up
call reopen_rate_gate
down 3.17 2.89
up
call reopen_rate_gate
down 5.35 -1.19
up
call reopen_rate_gate
down -3.87 -0.70
up
call reopen_rate_gate
down -3.90 -2.42
up
call reopen_rate_gate
down -5.80 -2.62
up
call reopen_rate_gate
down 0.37 -0.30
up
call reopen_rate_gate
down 2.59 -0.56
up
call reopen_rate_gate
down -5.33 -3.06
up
call reopen_rate_gate
down 1.01 1.33
up
call reopen_rate_gate
down -1.41 2.28
up
call reopen_rate_gate
down 0.48 1.35
up
call reopen_rate_gate
down 2.89 1.81
up
call reopen_rate_gate
down 1.65 1.86
up
call reopen_rate_gate
down -2.31 -0.60
up
call reopen_rate_gate
down -1.21 1.80
up
call reopen_rate_gate
down -6.02 -0.04
up
call reopen_rate_gate
down -0.76 2.96
up
call reopen_rate_gate
down -2.35 2.75
up
call reopen_rate_gate
down 0.87 1.05
up
call reopen_rate_gate
down 4.93 -2.58
up
call reopen_rate_gate
down -5.67 -2.11
up
call reopen_rate_gate
down -2.86 -3.07
up
call reopen_rate_gate
down -1.36 2.68
up
call reopen_rate_gate
down 0.93 -1.23
up
call reopen_rate_gate
down 1.45 2.22
up
call reopen_rate_gate
down -3.86 -0.51
up
call reopen_rate_gate
down -4.79 1.23
up
call reopen_rate_gate
down -5.69 -0.60
up
call reopen_rate_gate
down -0.44 -3.30
up
call reopen_rate_gate
down -2.54 -2.99
up
call reopen_rate_gate
down -2.70 1.23
up
call reopen_rate_gate
down 1.57 2.56
up
call reopen_rate_gate
down -4.92 2.73
up
call reopen_rate_gate
down 2.97 1.95
up
call reopen_rate_gate
down 4.97 0.05
up
call reopen_rate_gate
down -4.32 -0.89
up
call reopen_rate_gate
down -4.77 -0.64
up
call reopen_rate_gate
down 6.03 -2.72
up
call reopen_rate_gate
down -1.67 1.11
up
call reopen_rate_gate
down -5.83 -0.82
up
call reopen_rate_gate
down -0.28 -2.17
up
call reopen_rate_gate
down 3.46 0.26
up
call reopen_rate_gate
down 5.66 2.28
up
call reopen_rate_gate
down -1.89 -0.15
up
call reopen_rate_gate
down 3.06 -2.04
up
call reopen_rate_gate
down -2.50 -0.54
up
call reopen_rate_gate
down 0.59 3.14
up
call reopen_rate_gate
down -3.71 -1.05
up
call reopen_rate_gate
down -1.68 2.13
up
call reopen_rate_gate
down 6.07 1.58
up
call reopen_rate_gate
down -3.21 -0.98
up
call reopen_rate_gate
down 3.30 0.22
up
call reopen_rate_gate
down 0.32 0.47
up
call reopen_rate_gate
down 4.70 0.93
up
call reopen_rate_gate
down 1.50 -0.07
up
call reopen_rate_gate
down -2.79 -1.35
up
call reopen_rate_gate
down -0.68 -0.01
up
call reopen_rate_gate
down -3.31 -0.24
up
call reopen_rate_gate
down 0.46 2.46
up
call reopen_rate_gate
down 3.17 -1.34
up
call reopen_rate_gate
down -4.71 2.38
up
call reopen_rate_gate
down -2.73 -0.37
up
call reopen_rate_gate
down -0.48 -0.60
up
call reopen_rate_gate
down 3.81 1.37
up
call reopen_rate_gate
down -1.57 -1.11
up
call reopen_rate_gate
down 3.20 2.25
up
call reopen_rate_gate
down -3.92 0.74
up
call reopen_rate_gate
down -0.92 -0.72
up
call reopen_rate_gate
down 0.46 1.52
up
call reopen_rate_gate
down 2.00 -2.67
up
call reopen_rate_gate
down 1.71 1.79
up
call reopen_rate_gate
down -3.79 -1.56
up
call reopen_rate_gate
down 3.73 -1.44
up
call reopen_rate_gate
down 5.47 -1.58
up
call reopen_rate_gate
down -4.24 -3.17
up
call reopen_rate_gate
down 3.57 2.78
up
call reopen_rate_gate
down -0.24 1.88
up
call reopen_rate_gate
down -3.36 -2.63
up
call reopen_rate_gate
down 1.47 -3.46
up
call reopen_rate_gate
down -3.96 -1.81
up
call reopen_rate_gate
down 5.63 2.65
up
call reopen_rate_gate
down -2.38 -3.34
up
call reopen_rate_gate
down -2.37 -2.97
up
call reopen_rate_gate
down 0.24 2.25
up
call reopen_rate_gate
down 0.02 3.29
up
call reopen_rate_gate
down 1.93 -0.22
up
call reopen_rate_gate
down -1.08 0.93
up
call reopen_rate_gate
down -3.40 2.03
up
call reopen_rate_gate
down -4.28 1.38
up
call reopen_rate_gate
down 0.48 -0.54
up
call reopen_rate_gate
down -5.38 2.34
up
call reopen_rate_gate
down 4.56 -2.23
up
call reopen_rate_gate
down 4.90 -0.08
up
call reopen_rate_gate
down -3.02 -1.52
up
call reopen_rate_gate
down 2.21 2.76
up
call reopen_rate_gate
down -4.78 2.06
up
call reopen_rate_gate
down 3.84 3.48
up
call reopen_rate_gate
down 5.28 2.82
up
call reopen_rate_gate
down 1.05 -2.52
up
call reopen_rate_gate
down 6.15 1.24
up
call reopen_rate_gate
down -6.27 -2.58
up
call reopen_rate_gate
down -2.46 -1.13
up
call reopen_rate_gate
down -4.39 0.64
up
call reopen_rate_gate
down 4.22 0.34
up
call reopen_rate_gate
down 5.45 3.49
up
call reopen_rate_gate
down 0.96 -2.91
up
call reopen_rate_gate
down 5.94 -2.80
up
call reopen_rate_gate
down 5.58 2.29
up
call reopen_rate_gate
down -4.92 1.19
up
call reopen_rate_gate
down -5.66 1.85
up
call reopen_rate_gate
down -1.16 -2.28
up
call reopen_rate_gate
down -0.03 -3.48
up
call reopen_rate_gate
down 4.81 2.97
up
call reopen_rate_gate
down 1.27 0.81
up
call reopen_rate_gate
down -4.03 -0.49
up
call reopen_rate_gate
down 5.98 2.65
up
call reopen_rate_gate
down 4.37 -1.97
up
call reopen_rate_gate
down -0.53 -1.01
up
call reopen_rate_gate
down 1.36 3.42
up
call reopen_rate_gate
down 5.63 1.75
up
call reopen_rate_gate
down -1.64 -3.46
up
call reopen_rate_gate
down 0.65 3.00
up
call reopen_rate_gate
down 2.23 -2.56
up
call reopen_rate_gate
down -6.07 0.40
up
call reopen_rate_gate
down 3.22 1.49
up
call reopen_rate_gate
down 2.88 -0.82
up
call reopen_rate_gate
down -5.05 1.66
up
call reopen_rate_gate
down 1.47 0.98
up
call reopen_rate_gate
down 0.67 -1.73
up
call reopen_rate_gate
down -5.58 -3.42
up
call reopen_rate_gate
down 3.33 2.46
up
call reopen_rate_gate
down 0.87 3.15
up
call reopen_rate_gate
down -1.60 2.53
up
call reopen_rate_gate
down 0.58 -1.24
up
call reopen_rate_gate
down 3.12 -1.10
up
call reopen_rate_gate
down 2.69 0.82
up
call reopen_rate_gate
down -5.04 -0.63
up
call reopen_rate_gate
down -0.62 3.17
up
call reopen_rate_gate
down 3.11 1.71
up
call reopen_rate_gate
down -5.26 -0.95
up
call reopen_rate_gate
down -2.41 -1.63
up
call reopen_rate_gate
down -5.49 -1.82
up
call reopen_rate_gate
down -6.06 0.77
up
call reopen_rate_gate
down 2.82 -2.35
up
call reopen_rate_gate
down 2.95 2.54
up
call reopen_rate_gate
down -1.27 -2.34
up
call reopen_rate_gate
down -5.06 0.93
up
call reopen_rate_gate
down 4.97 -1.46
up
call reopen_rate_gate
down 4.20 0.54
up
call reopen_rate_gate
down -4.61 -1.79
up
call reopen_rate_gate
down 1.35 -0.16
up
call reopen_rate_gate
down 1.03 -0.36
up
call reopen_rate_gate
down 1.83 -1.07
up
call reopen_rate_gate
down -1.98 2.49
up
call reopen_rate_gate
down 0.30 0.93
up
call reopen_rate_gate
down -2.10 2.61
up
call reopen_rate_gate
down -5.67 1.98
up
call reopen_rate_gate
down -0.75 -1.60
up
call reopen_rate_gate
down -1.63 0.26
up
call reopen_rate_gate
down 5.04 -3.30
up
call reopen_rate_gate
down -4.34 -2.14
up
call reopen_rate_gate
down -1.71 3.20
up
call reopen_rate_gate
down -2.27 -3.22
up
call reopen_rate_gate
down 2.89 2.04
up
call reopen_rate_gate
down 1.95 1.37
up
call reopen_rate_gate
down 3.27 -1.00
up
call reopen_rate_gate
down 6.10 1.54
up
call reopen_rate_gate
down -0.32 0.56
up
call reopen_rate_gate
down -3.24 1.29
up
call reopen_rate_gate
down 2.19 -3.43
up
call reopen_rate_gate
down 2.73 -1.67
up
call reopen_rate_gate
down -3.21 0.51
up
call reopen_rate_gate
down 0.68 -2.96
up
call reopen_rate_gate
down 6.21 0.13
up
call reopen_rate_gate
down 4.48 -2.37
up
call reopen_rate_gate
down -0.17 3.26
up
call reopen_rate_gate
down 4.10 0.81
up
call reopen_rate_gate
down 0.66 -0.61
up
call reopen_rate_gate
down 3.40 -0.16
up
call reopen_rate_gate
down -2.03 1.62
up
call reopen_rate_gate
down -2.74 -2.29
up
call reopen_rate_gate
down 5.68 2.35
up
call reopen_rate_gate
down -1.53 1.70
up
call reopen_rate_gate
down 2.32 0.59
up
call reopen_rate_gate
down 3.67 -2.72
up
call reopen_rate_gate
down 2.73 -1.23
up
call reopen_rate_gate
down 6.26 -1.21
up
call reopen_rate_gate
down 1.60 2.11
up
call reopen_rate_gate
down 1.62 0.31
up
call reopen_rate_gate
down -1.02 -1.29
up
call reopen_rate_gate
down -3.76 -3.18
up
call reopen_rate_gate
down 3.92 3.32
up
call reopen_rate_gate
down -1.01 -1.52
up
call reopen_rate_gate
down -2.20 2.67
up
call reopen_rate_gate
down -1.84 -0.79
up
call reopen_rate_gate
down -0.31 -1.00
up
call reopen_rate_gate
down -1.83 -2.20
up
call reopen_rate_gate
down -1.47 -1.39
up
call reopen_rate_gate
down 5.50 2.80
up
call reopen_rate_gate
down -1.81 1.79
up
call reopen_rate_gate
down -5.75 1.38
up
call reopen_rate_gate
down 2.55 -2.15
up
call reopen_rate_gate
down 0.15 2.44
up
call reopen_rate_gate
down -3.97 3.06
up
call reopen_rate_gate
down 1.54 -0.34
up
call reopen_rate_gate
down 5.02 -1.40
up
call reopen_rate_gate
down -2.59 2.26
up
call reopen_rate_gate
down -3.95 2.15
up
call reopen_rate_gate
down -5.79 -1.40
up
call reopen_rate_gate
down -5.70 3.23
up
call reopen_rate_gate
down 3.05 -1.57
up
call reopen_rate_gate
down -1.31 -2.97
up
call reopen_rate_gate
down -0.10 -2.85
up
call reopen_rate_gate
down -4.90 -1.64
up
call reopen_rate_gate
down 1.63 -0.45
up
call reopen_rate_gate
down 0.10 -3.10
up
call reopen_rate_gate
down 4.11 3.04
up
call reopen_rate_gate
down 1.54 0.18
up
call reopen_rate_gate
down -1.85 2.80
up
call reopen_rate_gate
down -0.39 1.09
up
call reopen_rate_gate
down 3.82 0.22
up
call reopen_rate_gate
down 0.94 1.12
up
call reopen_rate_gate
down 1.68 1.82
up
call reopen_rate_gate
down -1.33 1.67
up
call reopen_rate_gate
down -0.81 1.39
up
call reopen_rate_gate
down -2.53 0.72
up
call reopen_rate_gate
down 4.91 3.05
up
call reopen_rate_gate
down 5.12 3.28
up
call reopen_rate_gate
down -5.68 0.18
up
call reopen_rate_gate
down -1.92 -0.99
up
call reopen_rate_gate
down 0.74 -1.60
up
call reopen_rate_gate
down -2.20 -0.11
up
call reopen_rate_gate
down -2.60 -2.79
up
call reopen_rate_gate
down 2.88 -1.10
up
call reopen_rate_gate
down -1.10 -0.43
up
call reopen_rate_gate
down 1.18 0.99
up
call reopen_rate_gate
down -6.18 -1.70
up
call reopen_rate_gate
down 4.67 2.82
up
call reopen_rate_gate
down -3.15 -2.68
up
call reopen_rate_gate
down -1.25 -3.49
up
call reopen_rate_gate
down -5.16 -1.52
up
call reopen_rate_gate
down -3.11 1.72
up
call reopen_rate_gate
down -1.58 -1.70
up
call reopen_rate_gate
down -2.31 -2.76
up
call reopen_rate_gate
down 1.67 -2.02
up
call reopen_rate_gate
down 1.56 0.61
up
call reopen_rate_gate
down 2.42 1.09
up
call reopen_rate_gate
down 4.54 0.33
up
call reopen_rate_gate
down 5.97 1.69
up
call reopen_rate_gate
down -1.88 -2.66
up
call reopen_rate_gate
down 2.45 -0.74
up
call reopen_rate_gate
down 5.12 0.63
up
call reopen_rate_gate
down -1.43 -3.18
up
call reopen_rate_gate
down -3.29 1.26
up
call reopen_rate_gate
down 5.58 2.46
up
call reopen_rate_gate
down 5.96 2.65
up
call reopen_rate_gate
down 0.59 -0.44
up
call reopen_rate_gate
down -6.12 0.30
up
call reopen_rate_gate
down -4.70 0.45
up
call reopen_rate_gate
down 5.47 -1.39
up
call reopen_rate_gate
down -3.23 3.10
up
call reopen_rate_gate
down -0.77 -2.09
up
call reopen_rate_gate
down -5.74 -0.48
up
call reopen_rate_gate
down -3.71 1.44
up
call reopen_rate_gate
down 3.48 0.45
up
call reopen_rate_gate
down -5.82 -0.75
up
call reopen_rate_gate
down 2.31 0.11
up
call reopen_rate_gate
down -4.51 -3.24
up
call reopen_rate_gate
down -1.17 0.22
up
call reopen_rate_gate
down 3.25 2.68
up
call reopen_rate_gate
down -5.35 -3.21
up
call reopen_rate_gate
down 5.69 -2.44
up
call reopen_rate_gate
down 5.59 0.14
up
call reopen_rate_gate
down 2.62 3.32
up
call reopen_rate_gate
down 1.95 -2.48
up
call reopen_rate_gate
down 2.86 -0.69
up
call reopen_rate_gate
down 0.14 1.81
up
call reopen_rate_gate
down 3.57 3.09
up
call reopen_rate_gate
down 1.74 -3.46
up
call reopen_rate_gate
down 5.65 2.18
up
call reopen_rate_gate
down 2.69 1.38
up
call reopen_rate_gate
down 1.42 3.48
up
call reopen_rate_gate
down 5.41 -3.49
up
call reopen_rate_gate
down -5.88 -2.08
up
call reopen_rate_gate
down 0.55 2.16
up
call reopen_rate_gate
down -5.11 0.61
up
call reopen_rate_gate
down 4.30 -1.68
up
call reopen_rate_gate
down -3.00 -0.33
up
call reopen_rate_gate
down 2.45 -0.00
up
call reopen_rate_gate
down 5.42 1.27
up
call reopen_rate_gate
down -3.67 -1.33
up
call reopen_rate_gate
down -3.51 -0.02
up
call reopen_rate_gate
down 4.23 1.17
up
call reopen_rate_gate
down -3.62 -3.37
up
call reopen_rate_gate
down -4.11 3.45
up
call reopen_rate_gate
down -2.30 -1.30
up
call reopen_rate_gate
down 5.80 2.36
up
call reopen_rate_gate
down -4.19 1.28
up
call reopen_rate_gate
down -0.57 3.23
up
call reopen_rate_gate
down -0.80 -1.50
up
call reopen_rate_gate
down 4.17 0.37
up
call reopen_rate_gate
down 1.42 -2.94
up
call reopen_rate_gate
down -5.59 -2.06
up
call reopen_rate_gate
down 3.62 1.75
up
call reopen_rate_gate
down -3.93 -0.96
up
call reopen_rate_gate
down 3.78 -3.08
up
call reopen_rate_gate
down -4.11 1.07
up
call reopen_rate_gate
down -5.31 -0.97
up
call reopen_rate_gate
down 5.54 -0.17
up
call reopen_rate_gate
down -5.98 0.80
up
call reopen_rate_gate
down 3.47 0.46
up
call reopen_rate_gate
down 3.56 1.30
up
call reopen_rate_gate
down 4.23 -1.76
up
call reopen_rate_gate
down 2.81 3.37
up
call reopen_rate_gate
down -4.15 -1.05
up
call reopen_rate_gate
down 3.06 0.30
up
call reopen_rate_gate
down -5.18 2.17
up
call reopen_rate_gate
down -5.55 -2.60
up
call reopen_rate_gate
down 2.89 0.24
up
call reopen_rate_gate
down -5.61 -0.33
up
call reopen_rate_gate
down 0.48 -0.68
up
call reopen_rate_gate
down -5.22 -0.43
up
call reopen_rate_gate
down -5.94 2.83
up
call reopen_rate_gate
down -3.07 -2.86
up
call reopen_rate_gate
down 5.84 0.75
up
call reopen_rate_gate
down 0.32 1.20
up
call reopen_rate_gate
down 4.36 -3.10
up
call reopen_rate_gate
down -4.09 0.09
up
call reopen_rate_gate
down -1.25 -2.19
up
call reopen_rate_gate
down -3.46 -0.18
up
call reopen_rate_gate
down -2.45 1.92
up
call reopen_rate_gate
down 1.06 1.88
up
call reopen_rate_gate
down -2.83 3.04
up
call reopen_rate_gate
down 4.91 -0.64
up
call reopen_rate_gate
down 4.55 2.75
up
call reopen_rate_gate
down -2.88 0.26
up
call reopen_rate_gate
down 1.30 1.39
up
call reopen_rate_gate
down 3.22 -0.70
up
call reopen_rate_gate
down 2.63 2.71
up
call reopen_rate_gate
down 3.70 -1.32
up
# The monkey met the gate again and again.
expect logcount "rate" > 100
expect not opened "http"
expect logcount "opened " = 0
expect not stored IsRated
