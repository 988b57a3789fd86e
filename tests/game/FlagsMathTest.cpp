// Build flags, the camera fit, the device probe and the 2D geometry helpers.

#include <gtest/gtest.h>

#include <string>

#include "SpineWorld.h"
#include "core/ClassConstants.h"
#include "core/ClassFlags.h"
#include "core/ClassGameManager.h"
#include "core/ClassMath.h"
#include "core/Constants.h"

namespace {

using engine::Vec2;

// ---------------------------------------------------------------- camera fit

struct CameraCase {
    int width, height;
    // Expected orthographic size, which is half of the visible height.
    float size;
};

class CameraFit : public spine_test::SpineWorld,
                  public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraFit, HalfHeightKeepsTheWidthBetweenTheLimits) {
    const CameraCase c = GetParam();
    // GetSizeForCamera without arguments depends on the current screen, so the world must be made
    // with the size of the case first.
    makeWorld({.width = c.width, .height = c.height});
    EXPECT_NEAR(ClassMath::GetSizeForCamera(), c.size, 1e-5f);
}

// The fitted size is 7.6 divided by the aspect, held between 3.8 and 4.6. 1920 x 1080 gives 7.6 /
// 1.778 = 4.275. 1024 x 768 would give 5.7 and is cut to 4.6; 2340 x 1080 would give 3.51 and is
// raised to 3.8. An aspect of 2 lands exactly on the lower limit.
INSTANTIATE_TEST_SUITE_P(Screens, CameraFit,
                         ::testing::Values(CameraCase{1920, 1080, 4.275f},
                                           CameraCase{1024, 768, 4.6f},
                                           CameraCase{2340, 1080, 3.8f},
                                           CameraCase{2000, 1000, 3.8f},
                                           CameraCase{1280, 640, 3.8f}));

TEST(CameraFitRule, BetweenTheLimitsTheVisibleWidthIsFourMinimumSizes) {
    // Aspects from 1.7 to 1.999 stay inside both limits: 7.6 / 1.7 = 4.47 is under 4.6, and 7.6 /
    // 1.999 is just over 3.8. A narrower or wider screen would be clamped and the equation would
    // no longer hold.
    for (int width : {1700, 1800, 1900, 1999}) {
        float size = ClassMath::GetSizeForCamera(width, 1000);
        EXPECT_NEAR(size * width / 1000.0f * 2, 4 * ClassConstants::MIN_SIZE_CAMERA, 1e-4f);
    }
}

// ---------------------------------------------------------------- segments

struct SegmentCase {
    // Becomes part of the gtest name, so it has to be unique in its table and made of letters,
    // digits or underscores.
    const char* label;
    // Two end points in the order x, y, x, y.
    float a[4], b[4];
    bool intersects;
};

class Segments : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(Segments, BothStraddleTestsTouchingIncluded) {
    const SegmentCase& c = GetParam();
    EXPECT_EQ(ClassMath::GetIsIntersection(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2],
                                           c.b[3]),
              c.intersects);
    // The order of the two segments does not matter.
    EXPECT_EQ(ClassMath::GetIsIntersection(c.b[0], c.b[1], c.b[2], c.b[3], c.a[0], c.a[1], c.a[2],
                                           c.a[3]),
              c.intersects);
}

// A cross product of 0 counts as straddling. That makes touchAtEnd true, and it also makes
// collinearApart true, where all four products are 0. In tShapeShort the second segment starts at
// y = 0.5, so both its ends lie above the first one and the test fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, Segments,
    ::testing::Values(SegmentCase{"crossing", {0, 0, 2, 2}, {0, 2, 2, 0}, true},
                      SegmentCase{"touchAtEnd", {0, 0, 1, 1}, {1, 1, 2, 0}, true},
                      SegmentCase{"collinearApart", {0, 0, 1, 0}, {2, 0, 3, 0}, true},
                      SegmentCase{"parallelApart", {0, 0, 1, 0}, {0, 1, 1, 1}, false},
                      SegmentCase{"missing", {0, 0, 1, 1}, {2, 0, 3, -1}, false},
                      SegmentCase{"tShapeShort", {0, 0, 2, 0}, {1, 0.5f, 1, 2}, false}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

struct DistanceCase {
    const char* label;
    Vec2 p;
    float distance;
};

class PointToSegment : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(PointToSegment, NearestPointOfTheSegment) {
    // The segment from (0, 0) to (4, 0).
    EXPECT_NEAR(ClassMath::GetDistance_Point_to_Segment(GetParam().p, {0, 0}, {4, 0}),
                GetParam().distance, 1e-5f);
}

// beforeStart and pastEnd project outside the segment, so the nearer end counts: each is 3 across
// and 4 up or down from it, which gives 5. above projects to x = 1.5, inside the segment, and only
// its height of 2 is left.
INSTANTIATE_TEST_SUITE_P(Cases, PointToSegment,
                         ::testing::Values(DistanceCase{"beforeStart", {-3, 4}, 5},
                                           DistanceCase{"pastEnd", {7, -4}, 5},
                                           DistanceCase{"above", {1.5f, 2}, 2},
                                           DistanceCase{"onIt", {2, 0}, 0},
                                           DistanceCase{"atEnd", {4, 0}, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

// With both ends equal the squared length is 0, and projecting onto the segment would divide by
// it. The result is the plain distance to that point.
TEST(PointToSegment, ADegenerateSegmentIsItsPoint) {
    EXPECT_NEAR(ClassMath::GetDistance_Point_to_Segment({3, 4}, {0, 0}, {0, 0}), 5, 1e-5f);
}

TEST(PointOnSegment, DistanceAlongTheRayFromStart) {
    EXPECT_EQ(ClassMath::getPointOnSegment({1, 1}, {4, 5}, 0), (Vec2{1, 1}));
    // Equal ends give no direction to walk in, so the start comes back whatever the distance.
    EXPECT_EQ(ClassMath::getPointOnSegment({1, 1}, {1, 1}, 3), (Vec2{1, 1}));
    // From (1, 1) to (4, 5) is 3 across and 4 up, length 5. A distance of 2.5 is half of it: (1 +
    // 1.5, 1 + 2) = (2.5, 3).
    Vec2 mid = ClassMath::getPointOnSegment({1, 1}, {4, 5}, 2.5f);
    EXPECT_NEAR(mid.x, 2.5f, 1e-5f);
    EXPECT_NEAR(mid.y, 3.0f, 1e-5f);
    Vec2 beyond = ClassMath::getPointOnSegment({0, 0}, {0, 2}, 5);
    EXPECT_NEAR(beyond.y, 5.0f, 1e-5f) << "longer than the segment goes past its end";
}

TEST(RotationToPoint, DegreesAboutTheScreenAxis) {
    EXPECT_NEAR(ClassMath::GetRotationToPoint({1, 1}, {1, 3}), 90.0f, 1e-3f);
    // The angle is signed, measured from the positive x axis: down and to the left is -135, not
    // 225. Equal points have no direction and give exactly 0.
    EXPECT_NEAR(ClassMath::GetRotationToPoint({0, 0}, {-1, -1}), -135.0f, 1e-3f);
    EXPECT_EQ(ClassMath::GetRotationToPoint({2, 2}, {2, 2}), 0.0f);
}

// ---------------------------------------------------------------- device probe

struct DeviceCase {
    int texture, width, height;
    bool low;
};

class LowDevice : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(LowDevice, TextureOf2048OrBothSidesBelow960) {
    const DeviceCase c = GetParam();
    EXPECT_EQ(ClassGameManager::IsLowDevice(c.texture, c.width, c.height), c.low);
}

// The second case is low by its texture alone and the third by its size alone. 800 x 1280 is not
// low, since one side is large enough, and 960 x 540 shows that the limit is strict: 960 is not
// below 960.
INSTANTIATE_TEST_SUITE_P(Devices, LowDevice,
                         ::testing::Values(DeviceCase{4096, 1280, 720, false},
                                           DeviceCase{2048, 2560, 1440, true},
                                           DeviceCase{4096, 800, 600, true},
                                           DeviceCase{4096, 800, 1280, false},
                                           DeviceCase{8192, 960, 540, false}));

class GameManager : public spine_test::SpineWorld {};

TEST_F(GameManager, ProbesOnceOnFirstUse) {
    makeWorld({.width = 800, .height = 600});
    // Made on first use (maybe by an earlier test); later uses never probe again.
    ClassGameManager& first = ClassGameManager::Instance();
    bool probed = first.isLowDevice;
    // The new screen is chosen to give the opposite answer by size, large after a low probe and
    // small otherwise, so a second probe would show up whichever result an earlier test left.
    world->screen() = {probed ? 2560 : 640, probed ? 1440 : 480};
    EXPECT_EQ(&ClassGameManager::Instance(), &first);
    EXPECT_EQ(ClassGameManager::Instance().isLowDevice, probed) << "the probe does not run again";
}

// ---------------------------------------------------------------- flags

TEST(BuildFlags, VersionTextAndEdition) {
    EXPECT_EQ(ClassFlags::CountLevels, 79);
#if TRUFFLO_KIDS
    EXPECT_TRUE(ClassFlags::IsKids);
    ClassFlags::INIT_KIDS();
    EXPECT_EQ(ClassFlags::Build, "b1-kids");
    EXPECT_EQ(ClassFlags::Version, "v1.0.1-kids");
    // The edition is part of the constant's text. The regular branch below checks that its own
    // constant lacks the suffix.
    EXPECT_NE(std::string(Constants::achievement_skip_level).find("_kids"), std::string::npos);
    // Build and Version are statics that outlive this test, so the regular texts are put back for
    // the tests that run after it.
    ClassFlags::Build = "45";
    ClassFlags::Version = "1.79.45";
#else
    EXPECT_FALSE(ClassFlags::IsKids);
    EXPECT_EQ(ClassFlags::Version, "1.79.45");
    ClassFlags::INIT_KIDS();
    EXPECT_EQ(ClassFlags::Build, "45") << "the regular edition keeps its texts";
    EXPECT_EQ(ClassFlags::Version, "1.79.45");
    EXPECT_EQ(std::string(Constants::achievement_skip_level).find("_kids"), std::string::npos);
#endif
}

} // namespace
