/*
 * Checks the affine matrix against hand-worked values and then against cairo doing the same steps.
 * A point maps to x' = xx*x + xy*y + x0 and y' = yx*x + yy*y + y0. Translate, Rotate and Shear act
 * before the transform already held, while Multiply applies its argument afterwards. Exact
 * comparison is used where the arithmetic is exact, and a tolerance where trigonometry or division
 * rounds.
 */
#include "core/XMatrix.h"

#include <gtest/gtest.h>

#include <cmath>

#include <cairo.h>

namespace {

void ExpectMatrixNear(const XMatrix& m, const double expected[6], double tolerance)
{
    // The order is that of the XMatrix constructor and of cairo_matrix_init: the image of the x
    // axis, the image of the y axis, then the offset.
    const double actual[6] = {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

} // namespace

TEST(XMatrix, DefaultIsIdentity)
{
    const XMatrix m;
    EXPECT_TRUE(m.IsEqual(XMatrix(1, 0, 0, 1, 0, 0)));
}

TEST(XMatrix, QuarterTurnsAreExact)
{
    struct Case { double degrees; double xx, yx, xy, yy; };
    // These angles must give whole numbers with no rounding residue, because cos(pi/2) computed in
    // doubles is about 6e-17 instead of 0. Equal turns such as 90 and -270 must agree.
    const Case cases[] = {
        {90, 0, 1, -1, 0},
        {-270, 0, 1, -1, 0},
        {270, 0, -1, 1, 0},
        {-90, 0, -1, 1, 0},
        {180, -1, 0, 0, -1},
    };
    for (const Case& c : cases) {
        XMatrix m;
        m.Rotate(c.degrees);
        EXPECT_EQ(m.xx, c.xx) << c.degrees;
        EXPECT_EQ(m.yx, c.yx) << c.degrees;
        EXPECT_EQ(m.xy, c.xy) << c.degrees;
        EXPECT_EQ(m.yy, c.yy) << c.degrees;
        EXPECT_EQ(m.x0, 0.0) << c.degrees;
        EXPECT_EQ(m.y0, 0.0) << c.degrees;
    }
}

TEST(XMatrix, MinusHalfTurnGoesThroughTrigonometry)
{
    XMatrix m;
    m.Rotate(-180);
    const double expected[6] = {-1, 0, 0, -1, 0, 0};
    ExpectMatrixNear(m, expected, 1e-15);
    // sin(-pi) in doubles is not zero, so the result is close but not exact.
    EXPECT_NE(m.yx, 0.0);
}

TEST(XMatrix, RotationTurnsClockwiseOnScreen)
{
    XMatrix m;
    m.Rotate(90);
    double x = 1;
    double y = 0;
    m.TransformPoint(x, y);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 1.0); // +x goes to +y, which is downwards on screen
}

TEST(XMatrix, TranslateIsAppliedBeforeExistingTransform)
{
    XMatrix m(2, 0, 0, 3, 10, 20); // scale then offset
    // The origin moves to (1, 1) first and is then scaled and offset: 2*1 + 10 = 12 and 3*1 + 20 =
    // 23. Translating last would give (11, 21).
    m.Translate(1, 1);
    const XPoint p = m.TransformPoint(XPoint(0, 0));
    EXPECT_EQ(p.x, 12.0);
    EXPECT_EQ(p.y, 23.0);
}

TEST(XMatrix, ShearPrecedesExistingTransform)
{
    const XMatrix starts[] = {
        XMatrix(),
        XMatrix(2, 0.5, -1, 3, 7, -4),
        XMatrix(0, 1, -1, 0, 5, 5),
    };
    // The inputs are small binary fractions, so all products and sums are exact and no tolerance
    // is needed.
    const double shears[][2] = {{0.5, 0}, {0, -0.25}, {1.5, 2}};
    for (const XMatrix& start : starts) {
        for (const auto& s : shears) {
            XMatrix m = start;
            m.Shear(s[0], s[1]);
            // The first factor goes to xy and the second to yx: x' = x + s[0]*y and y' = s[1]*x +
            // y.
            const XMatrix shear(1, s[1], s[0], 1, 0, 0);
            const XMatrix expected = shear.Multiply(start);
            EXPECT_TRUE(m.IsEqual(expected)) << s[0] << "," << s[1];
        }
    }
}

TEST(XMatrix, MultiplyAppliesThisFirstThenOther)
{
    XMatrix scale(2, 0, 0, 2, 0, 0);
    XMatrix shift(1, 0, 0, 1, 10, 0);
    // (1, 1) is scaled to (2, 2) and then shifted to (12, 2). In the other order it is shifted to
    // (11, 1) and then scaled to (22, 2).
    const XPoint p = scale.Multiply(shift).TransformPoint(XPoint(1, 1));
    EXPECT_EQ(p.x, 12.0);
    EXPECT_EQ(p.y, 2.0);
    const XPoint q = shift.Multiply(scale).TransformPoint(XPoint(1, 1));
    EXPECT_EQ(q.x, 22.0);
    EXPECT_EQ(q.y, 2.0);
}

TEST(XMatrix, InvertUndoesTheTransform)
{
    XMatrix m(2, 0.5, -1, 3, 7, -4);
    XMatrix inverse = m;
    ASSERT_TRUE(inverse.Invert());
    const double identity[6] = {1, 0, 0, 1, 0, 0};
    // The determinant is 2*3 - 0.5*(-1) = 6.5, so an inverse exists. It has to cancel the
    // transform from either side, offsets included.
    ExpectMatrixNear(m.Multiply(inverse), identity, 1e-12);
    ExpectMatrixNear(inverse.Multiply(m), identity, 1e-12);
}

TEST(XMatrix, InvertOfSingularMatrixGivesIdentity)
{
    // The offset plays no part in whether a matrix can be inverted. In the last row 1*4 - 2*2 = 0.
    const XMatrix singular[] = {
        XMatrix(0, 0, 0, 0, 0, 0),
        XMatrix(0, 0, 0, 0, 5, 6),
        XMatrix(1, 2, 2, 4, 3, 3), // rows are dependent
    };
    // Each matrix is taken by value because a failed Invert also changes its object, resetting it
    // to the identity.
    for (XMatrix m : singular) {
        EXPECT_FALSE(m.Invert());
        EXPECT_TRUE(m.IsEqual(XMatrix()));
    }
}

TEST(XMatrix, IsEqualComparesAllSixValues)
{
    const XMatrix base(1, 2, 3, 4, 5, 6);
    // Changing one component at a time shows that none of the six is left out of the comparison.
    for (int i = 0; i < 6; ++i) {
        double v[6] = {1, 2, 3, 4, 5, 6};
        v[i] += 1;
        EXPECT_FALSE(base.IsEqual(XMatrix(v[0], v[1], v[2], v[3], v[4], v[5]))) << i;
    }
    EXPECT_TRUE(base.IsEqual(XMatrix(1, 2, 3, 4, 5, 6)));
}


namespace {

enum class Op { Translate, Rotate, MultiplyBy, Invert };

// Translate uses a and b as offsets, and Rotate uses a alone, in degrees. The other operations
// ignore both.
struct Step
{
    Op op;
    double a, b;
};

// The determinant is 1.5*2 - (-0.5)*0.25 = 3.125, so sequences that multiply by this operand can
// still be inverted.
const XMatrix kOperand(1.5, -0.5, 0.25, 2, -3, 4);

// Applies the same step to both matrices so that they stay comparable. The function must return
// void because the ASSERT macros return from it on failure.
void Apply(XMatrix& m, cairo_matrix_t& cm, const Step& step)
{
    switch (step.op) {
    case Op::Translate:
        m.Translate(step.a, step.b);
        cairo_matrix_translate(&cm, step.a, step.b);
        break;
    case Op::Rotate:
        m.Rotate(step.a);
        // Cairo takes radians, while Rotate takes degrees.
        cairo_matrix_rotate(&cm, step.a * M_PI / 180.0);
        break;
    case Op::MultiplyBy: {
        m = m.Multiply(kOperand);
        cairo_matrix_t other;
        cairo_matrix_init(&other, kOperand.xx, kOperand.yx, kOperand.xy, kOperand.yy,
                          kOperand.x0, kOperand.y0);
        // Cairo applies its first source operand before the second, which matches
        // m.Multiply(kOperand). The result may share storage with an operand.
        cairo_matrix_multiply(&cm, &cm, &other);
        break;
    }
    case Op::Invert:
        // A failed assertion leaves only Apply; the calling test goes on to its next step.
        ASSERT_TRUE(m.Invert());
        ASSERT_EQ(cairo_matrix_invert(&cm), CAIRO_STATUS_SUCCESS);
        break;
    }
}

} // namespace

TEST(XMatrix, AgreesWithCairoMatrixOperations)
{
    // Order matters in the longer sequences, so a step joined on the wrong side shows up in the
    // final components.
    const std::vector<std::vector<Step>> sequences = {
        {{Op::Translate, 3, -7}},
        {{Op::Rotate, 30, 0}},
        {{Op::Rotate, 90, 0}, {Op::Translate, 5, 2}},
        {{Op::Translate, 5, 2}, {Op::Rotate, -45, 0}, {Op::MultiplyBy, 0, 0}},
        {{Op::MultiplyBy, 0, 0}, {Op::Invert, 0, 0}},
        {{Op::Rotate, 123.4, 0}, {Op::Translate, -1, 8}, {Op::Invert, 0, 0}, {Op::Rotate, 270, 0}},
        {{Op::MultiplyBy, 0, 0}, {Op::Rotate, 180, 0}, {Op::Translate, 0.5, 0.25}, {Op::Invert, 0, 0}},
    };
    const double points[][2] = {{0, 0}, {1, 0}, {0, 1}, {-3.5, 12.25}, {100, -40}};
    for (size_t i = 0; i < sequences.size(); ++i) {
        SCOPED_TRACE(i);
        XMatrix m;
        cairo_matrix_t cm;
        cairo_matrix_init_identity(&cm);
        for (const Step& step : sequences[i])
            Apply(m, cm, step);
        const double expected[6] = {cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
        ExpectMatrixNear(m, expected, 1e-12);
        for (const auto& p : points) {
            double x = p[0];
            double y = p[1];
            double cx = p[0];
            double cy = p[1];
            // Points are allowed a looser tolerance than components because coordinates up to 100
            // magnify small differences.
            m.TransformPoint(x, y);
            cairo_matrix_transform_point(&cm, &cx, &cy);
            EXPECT_NEAR(x, cx, 1e-10);
            EXPECT_NEAR(y, cy, 1e-10);
        }
    }
}

