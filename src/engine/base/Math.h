#pragma once
// Small vector, quaternion and affine-matrix types for transforms.
// World units throughout; angles in degrees at the API edge, radians inside.
// Not a general linear-algebra library: only what a 2D scene of 3D transforms needs.

#include <array>
#include <cmath>

namespace pk {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}

/// Unit quaternion. Euler angles are degrees, applied z, then x, then y (about the
/// fixed axes), so (0, 180, 0) mirrors a sprite and (0, 0, a) turns it in the plane.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    static Quat fromEuler(Vec3 degrees);
    static Quat axisAngle(Vec3 axis, float degrees);
    Vec3 toEuler() const; ///< degrees, each in [0, 360)
    Quat inverse() const { return {-x, -y, -z, w}; }
    Vec3 rotate(Vec3 v) const;
    friend Quat operator*(Quat a, Quat b);
    friend bool operator==(Quat, Quat) = default;
};

/// Column-major 3x4 affine transform (the last row is implicit 0 0 0 1).
struct Affine {
    std::array<float, 12> m{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    static Affine trs(Vec3 t, Quat r, Vec3 s);
    Vec3 apply(Vec3 p) const;
    Vec3 applyVector(Vec3 v) const;
    Vec3 translation() const { return {m[9], m[10], m[11]}; }
    /// Inverse of the xy-plane part (what a point on screen maps back through);
    /// false when the object is squashed flat (scale 0) and nothing can be hit.
    bool inverse2D(Affine& out) const;
    friend Affine operator*(const Affine& a, const Affine& b);
};

} // namespace pk
