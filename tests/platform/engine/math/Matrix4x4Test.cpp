/*
 * Checks matrices against results worked out another way: quaternion and vector arithmetic for
 * TRS, multiplication back to identity for the inverse, and view geometry for the projection.
 * Vectors are treated as columns, so in a product the rightmost matrix acts first. Most
 * comparisons go through the ExpectNear overloads, which allow for float noise per component.
 */
#include "platform/engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(actual.Get(row, column), expected.Get(row, column), tolerance)
                << row << "," << column;
        }
    }
}

} // namespace

TEST(Matrix4x4, TRSScalesThenRotatesThenTranslates) {
    Vector3 t(1, 2, 3);
    Quaternion r = Quaternion::Euler(10, 60, -20);
    Vector3 s(2, 0.5f, 3);
    Matrix4x4 m = Matrix4x4::TRS(t, r, s);
    Vector3 p(0.3f, -1, 2);
    // The last row is (0, 0, 0, 1) here, so the 3x4 shortcut and the full multiply with its divide
    // by w must agree. MultiplyVector leaves out the translation.
    ExpectNear(m.MultiplyPoint3x4(p), r * Vector3::Scale(s, p) + t);
    ExpectNear(m.MultiplyPoint(p), r * Vector3::Scale(s, p) + t);
    ExpectNear(m.MultiplyVector(p), r * Vector3::Scale(s, p));
    ExpectNear(m.GetPosition(), t);
    ExpectNear(m.lossyScale(), s);
    // The absolute value is needed because q and -q are the same rotation, and the one read back
    // may have either sign.
    EXPECT_GT(std::fabs(Quaternion::Dot(m.rotation(), r)), 1 - 1e-5f);
    Matrix4x4 composed = Matrix4x4::Translate(t) * Matrix4x4::Rotate(r) * Matrix4x4::Scale(s);
    ExpectNear(composed, m);
}

TEST(Matrix4x4, InverseUndoesAGeneralMatrixAndIsZeroForASingularOne) {
    Matrix4x4 m = Matrix4x4::TRS({4, -2, 7}, Quaternion::Euler(33, -71, 12), {1.5f, 2, 0.25f});
    // With these entries the matrix is no longer affine, so an inverse that assumes a fixed last
    // row would fail.
    m.m30 = 0.1f; // a projective row too
    m.m32 = -0.2f;
    ExpectNear(m * m.inverse(), Matrix4x4::identity());
    ExpectNear(m.inverse() * m, Matrix4x4::identity());
    EXPECT_NEAR(m.determinant() * m.inverse().determinant(), 1.0f, 1e-4f);

    // Scaling y by 0 loses that axis, so no inverse exists; the zero matrix marks this, and
    // callers can tell it from a real inverse.
    Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.determinant(), 0.0f);
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, TransposeSwapsRowsAndColumns) {
    // Sixteen distinct values make any misplaced element show up.
    Matrix4x4 m(Vector4(1, 2, 3, 4), Vector4(5, 6, 7, 8), Vector4(9, 10, 11, 12), Vector4(13, 14, 15, 16));
    EXPECT_EQ(m.Get(1, 0), 2.0f); // columns as given
    Matrix4x4 t = m.transpose();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(t.Get(row, column), m.Get(column, row));
        }
    }
    EXPECT_EQ(t.GetRow(2), m.GetColumn(2));
}

TEST(Matrix4x4, PerspectiveMapsTheNearAndFarPlanesToClipDepthMinusOneAndOne) {
    Matrix4x4 p = Matrix4x4::Perspective(60, 2, 0.5f, 100);
    // The camera looks down negative z, so visible points have z below 0 and the near plane lies
    // at -0.5.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -0.5f}).z, -1, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -100}).z, 1, 1e-4f);
    // The top edge of the view at distance d is d * tan(30 degrees).
    float d = 10;
    EXPECT_NEAR(p.MultiplyPoint({0, d * std::tan(30 * engine::Mathf::Deg2Rad), -d}).y, 1, 1e-5f);
    // The 60 degrees are the vertical angle; the aspect of 2 makes the right edge twice as far out
    // as the top, about 11.55 against 5.77 at distance 10.
    EXPECT_NEAR(p.MultiplyPoint({2 * d * std::tan(30 * engine::Mathf::Deg2Rad), 0, -d}).x, 1, 1e-5f);
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    // The matrix maps object space to world space with +z as forward, unlike the projection's -z.
    // Its inverse therefore puts the target 10 units straight ahead.
    Matrix4x4 m = Matrix4x4::LookAt({0, 0, 0}, {10, 0, 0}, Vector3::up());
    ExpectNear(m.MultiplyVector(Vector3::forward()), Vector3::right());
    ExpectNear(m.inverse().MultiplyPoint({10, 0, 0}), {0, 0, 10});
}
