/*
 * Builds, combines, inverts and applies 4x4 transforms. Get and Set turn a row and column into a
 * position in the column-by-column storage, and the loops over rows and columns go through them.
 * TRS is the central builder: Rotate and LookAt call it, and rotation and lossyScale read its
 * columns back. Products act on column vectors, so in a * b the transform b is applied first.
 */
#include "platform/engine/math/Matrix4x4.h"

#include "platform/engine/system/Assert.h"

namespace engine {

namespace {

// Column-major view of the sixteen fields.
float* Elements(Matrix4x4& m) {
    return &m.m00;
}
const float* Elements(const Matrix4x4& m) {
    return &m.m00;
}

} // namespace

Matrix4x4::Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                     const Vector4& column3) {
    SetColumn(0, column0);
    SetColumn(1, column1);
    SetColumn(2, column2);
    SetColumn(3, column3);
}

Matrix4x4 Matrix4x4::identity() {
    // A default matrix is all zeros, so only the diagonal needs setting.
    Matrix4x4 m;
    m.m00 = m.m11 = m.m22 = m.m33 = 1.0f;
    return m;
}

float Matrix4x4::Get(int row, int column) const {
    FPS_ASSERT(row >= 0 && row < 4 && column >= 0 && column < 4, "matrix index in 0..3");
    // Row 1 of column 3 is element 3 * 4 + 1 = 13, which is m13. This depends on the order in
    // which the struct declares its fields.
    return Elements(*this)[column * 4 + row];
}

void Matrix4x4::Set(int row, int column, float value) {
    FPS_ASSERT(row >= 0 && row < 4 && column >= 0 && column < 4, "matrix index in 0..3");
    Elements(*this)[column * 4 + row] = value;
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    for (int row = 0; row < 4; ++row) {
        Set(row, index, column[row]);
    }
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    for (int column = 0; column < 4; ++column) {
        Set(index, column, row[column]);
    }
}

Matrix4x4 Matrix4x4::Translate(const Vector3& t) {
    Matrix4x4 m = identity();
    m.m03 = t.x;
    m.m13 = t.y;
    m.m23 = t.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    return TRS(Vector3::zero(), q, Vector3::one());
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
    Matrix4x4 m;
    m.m00 = s.x;
    m.m11 = s.y;
    m.m22 = s.z;
    // Without this 1, w would become 0 and a translation multiplied in from the left would be
    // lost.
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
    // The terms below give a pure rotation only for a unit quaternion.
    Quaternion q = r.normalized();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 m;
    // Each column is a rotated axis times that axis's scale, which is why scaling comes before
    // rotation. For 90 degrees about z, zz and wz are both 0.5, so the first column becomes (0,
    // s.x, 0): x turns into y.
    m.m00 = (1.0f - 2.0f * (yy + zz)) * s.x;
    m.m10 = 2.0f * (xy + wz) * s.x;
    m.m20 = 2.0f * (xz - wy) * s.x;
    m.m01 = 2.0f * (xy - wz) * s.y;
    m.m11 = (1.0f - 2.0f * (xx + zz)) * s.y;
    m.m21 = 2.0f * (yz + wx) * s.y;
    m.m02 = 2.0f * (xz + wy) * s.z;
    m.m12 = 2.0f * (yz - wx) * s.z;
    m.m22 = (1.0f - 2.0f * (xx + yy)) * s.z;
    m.m03 = t.x;
    m.m13 = t.y;
    m.m23 = t.z;
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // A field of view of 90 degrees gives 1. Only x is divided by aspect, so the angle holds for
    // the height.
    float cotangent = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    float depth = zNear - zFar;
    Matrix4x4 m;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    // Sends -zNear to -1 and -zFar to 1 after the divide by w. With planes 1 and 3, m22 is -2 and
    // m23 is -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3. The planes must differ, or depth is
    // 0.
    m.m22 = (zFar + zNear) / depth;
    m.m23 = 2.0f * zFar * zNear / depth;
    // Copies -z into w, so the later divide shrinks distant points. m33 stays 0 for the same
    // reason.
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity();
    // Scale and offset together map each range to [-1, 1]: left 0 and right 4 give 0.5 and -1, so
    // 0 goes to -1 and 4 to 1. Opposite sides must differ.
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    // Negative because the camera looks down -Z, so that the near plane lands on -1 and the far
    // plane on 1.
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 t;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            t.Set(column, row, Get(row, column));
        }
    }
    return t;
}

// Expands along the top row, with alternating signs. It works in float, whereas inverse computes
// its own determinant in double, so the two can differ slightly for nearly singular matrices.
float Matrix4x4::determinant() const {
    float a =
        m00 * (m11 * (m22 * m33 - m23 * m32) - m12 * (m21 * m33 - m23 * m31) + m13 * (m21 * m32 - m22 * m31));
    float b =
        m01 * (m10 * (m22 * m33 - m23 * m32) - m12 * (m20 * m33 - m23 * m30) + m13 * (m20 * m32 - m22 * m30));
    float c =
        m02 * (m10 * (m21 * m33 - m23 * m31) - m11 * (m20 * m33 - m23 * m30) + m13 * (m20 * m31 - m21 * m30));
    float d =
        m03 * (m10 * (m21 * m32 - m22 * m31) - m11 * (m20 * m32 - m22 * m30) + m12 * (m20 * m31 - m21 * m30));
    return a - b + c - d;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion by 2x2 sub-determinants of the top and bottom row pairs.
    double s0 = double(m00) * m11 - double(m10) * m01;
    double s1 = double(m00) * m12 - double(m10) * m02;
    double s2 = double(m00) * m13 - double(m10) * m03;
    double s3 = double(m01) * m12 - double(m11) * m02;
    double s4 = double(m01) * m13 - double(m11) * m03;
    double s5 = double(m02) * m13 - double(m12) * m03;
    double c5 = double(m22) * m33 - double(m32) * m23;
    double c4 = double(m21) * m33 - double(m31) * m23;
    double c3 = double(m21) * m32 - double(m31) * m22;
    double c2 = double(m20) * m33 - double(m30) * m23;
    double c1 = double(m20) * m32 - double(m30) * m22;
    double c0 = double(m20) * m31 - double(m30) * m21;
    // Each s minor is paired with the c minor of the two remaining columns: s0 covers columns 0
    // and 1, c5 covers 2 and 3.
    double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // The limit is absolute, so very small scales count as singular too: a uniform scale of 1e-11
    // has a determinant near 1e-33 and returns the zero matrix.
    if (std::fabs(det) < 1e-30) {
        return zero();
    }
    double k = 1.0 / det;
    Matrix4x4 r;
    // From here on, each entry is the cofactor of the mirrored position times 1 / det; the sums
    // stay in double and narrow to float at the end.
    r.m00 = float((m11 * c5 - m12 * c4 + m13 * c3) * k);
    r.m01 = float((-m01 * c5 + m02 * c4 - m03 * c3) * k);
    r.m02 = float((m31 * s5 - m32 * s4 + m33 * s3) * k);
    r.m03 = float((-m21 * s5 + m22 * s4 - m23 * s3) * k);
    r.m10 = float((-m10 * c5 + m12 * c2 - m13 * c1) * k);
    r.m11 = float((m00 * c5 - m02 * c2 + m03 * c1) * k);
    r.m12 = float((-m30 * s5 + m32 * s2 - m33 * s1) * k);
    r.m13 = float((m20 * s5 - m22 * s2 + m23 * s1) * k);
    r.m20 = float((m10 * c4 - m11 * c2 + m13 * c0) * k);
    r.m21 = float((-m00 * c4 + m01 * c2 - m03 * c0) * k);
    r.m22 = float((m30 * s4 - m31 * s2 + m33 * s0) * k);
    r.m23 = float((-m20 * s4 + m21 * s2 - m23 * s0) * k);
    r.m30 = float((-m10 * c3 + m11 * c1 - m12 * c0) * k);
    r.m31 = float((m00 * c3 - m01 * c1 + m02 * c0) * k);
    r.m32 = float((-m30 * s3 + m31 * s1 - m32 * s0) * k);
    r.m33 = float((m20 * s3 - m21 * s1 + m22 * s0) * k);
    return r;
}

Quaternion Matrix4x4::rotation() const {
    // Forward and up fix the rotation; a mirrored x axis does not change them.
    return Quaternion::LookRotation(Vector3(m02, m12, m22), Vector3(m01, m11, m21));
}

Vector3 Matrix4x4::lossyScale() const {
    Vector3 right(m00, m10, m20);
    Vector3 up(m01, m11, m21);
    Vector3 forward(m02, m12, m22);
    // In an unmirrored basis, up cross forward points along right. Only the handedness can be
    // recovered, not which axis was flipped: a scale of (1, -2, 1) reads back as (-1, 2, 1), and
    // two flipped axes read as none.
    float sign = Vector3::Dot(Vector3::Cross(up, forward), right) < 0.0f ? -1.0f : 1.0f;
    return {right.magnitude() * sign, up.magnitude(), forward.magnitude()};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& b) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                // Row of this matrix times column of b; the sum goes into a separate r, so neither
                // operand changes while it is still being read.
                sum += Get(row, k) * b.Get(k, column);
            }
            r.Set(row, column, sum);
        }
    }
    return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z + m03 * v.w, m10 * v.x + m11 * v.y + m12 * v.z + m13 * v.w,
            m20 * v.x + m21 * v.y + m22 * v.z + m23 * v.w, m30 * v.x + m31 * v.y + m32 * v.z + m33 * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector4 r = *this * Vector4(p, 1.0f);
    // A point with w = 0 has no finite image; it comes back as the zero vector instead of dividing
    // by zero.
    float w = r.w != 0.0f ? 1.0f / r.w : 0.0f;
    return {r.x * w, r.y * w, r.z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    // Matches MultiplyPoint when the bottom row is 0, 0, 0, 1, as in a TRS matrix, but not for a
    // Perspective one.
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int i = 0; i < 16; ++i) {
        // The tolerance does not grow with the values: floats near 1000 lie about 6e-5 apart, so
        // entries that large must match exactly.
        if (std::fabs(Elements(*this)[i] - Elements(o)[i]) > 1e-6f) {
            return false;
        }
    }
    return true;
}

} // namespace engine
