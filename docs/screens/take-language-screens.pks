# Writes the gate and the grown-ups' corner in three languages, at 16:9, 4:3
# and a long phone, into docs/screens/lang-*.png (run from the repo root):
#   pizza-kitchen --headless --script docs/screens/take-language-screens.pks
include ../../tests/e2e/frontend/gate_words.inc
scene MainMenu
wait 1.5
press cornerBtn
call pass_gate_en
press flag_es
press cornerCloseBtn
set size 1280 720
frames 1
screenshot docs/screens/lang-es-menu-16x9.png
press cornerBtn
frames 1
screenshot docs/screens/lang-es-gate-16x9.png
call pass_gate_es
frames 1
screenshot docs/screens/lang-es-corner-16x9.png
press cornerCloseBtn
set size 1024 768
frames 1
press cornerBtn
frames 1
screenshot docs/screens/lang-es-gate-4x3.png
call pass_gate_es
frames 1
screenshot docs/screens/lang-es-corner-4x3.png
press cornerCloseBtn
set size 2340 1080
frames 1
press cornerBtn
frames 1
screenshot docs/screens/lang-es-gate-phone.png
call pass_gate_es
frames 1
screenshot docs/screens/lang-es-corner-phone.png
press cornerCloseBtn
set size 1280 720
press cornerBtn
call pass_gate_es
press flag_ru
press cornerCloseBtn
set size 1280 720
frames 1
screenshot docs/screens/lang-ru-menu-16x9.png
press cornerBtn
frames 1
screenshot docs/screens/lang-ru-gate-16x9.png
call pass_gate_ru
frames 1
screenshot docs/screens/lang-ru-corner-16x9.png
press cornerCloseBtn
set size 1024 768
frames 1
press cornerBtn
frames 1
screenshot docs/screens/lang-ru-gate-4x3.png
call pass_gate_ru
frames 1
screenshot docs/screens/lang-ru-corner-4x3.png
press cornerCloseBtn
set size 2340 1080
frames 1
press cornerBtn
frames 1
screenshot docs/screens/lang-ru-gate-phone.png
call pass_gate_ru
frames 1
screenshot docs/screens/lang-ru-corner-phone.png
press cornerCloseBtn
set size 1280 720
press cornerBtn
call pass_gate_ru
press flag_de
press cornerCloseBtn
set size 1280 720
frames 1
screenshot docs/screens/lang-de-menu-16x9.png
press cornerBtn
frames 1
screenshot docs/screens/lang-de-gate-16x9.png
call pass_gate_de
frames 1
screenshot docs/screens/lang-de-corner-16x9.png
press cornerCloseBtn
set size 1024 768
frames 1
press cornerBtn
frames 1
screenshot docs/screens/lang-de-gate-4x3.png
call pass_gate_de
frames 1
screenshot docs/screens/lang-de-corner-4x3.png
press cornerCloseBtn
set size 2340 1080
frames 1
press cornerBtn
frames 1
screenshot docs/screens/lang-de-gate-phone.png
call pass_gate_de
frames 1
screenshot docs/screens/lang-de-corner-phone.png
press cornerCloseBtn
set size 1280 720
press cornerBtn
call pass_gate_de
press flag_en
press cornerCloseBtn
expect errors = 0
