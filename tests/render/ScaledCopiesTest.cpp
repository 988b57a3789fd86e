// Scaled copies for the software renderer: a stretch asked two frames running is kept and has
// the pixels of SDL's own stretch; what needs no stretch, or that the fast stretch does not
// cover (nearest filtering, another pixel format), gets no copy; copies not asked go. A turned
// copy asked a few frames running is kept and, drawn 1:1 where it belongs, gives the pixels of
// SDL's own rotated copy wherever the copy stands, under any clip and modulation.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ScaledCopies.h"

namespace {

// Gives each test a software renderer that draws into a 64 x 64 surface in memory, so results can
// be read back and compared pixel for pixel. The tests follow one pattern: make a texture, ask for
// a copy over several frames with endFrame() closing each, then check whether a copy came back or
// whether drawing with it matches drawing without it. The caches are locals of the test bodies, so
// they are gone before TearDown() destroys the renderer.
class ScaledCopies : public ::testing::Test {
protected:
    // The renderer draws straight into this surface, so it has to outlive the renderer.
    SDL_Surface* frame = nullptr;
    SDL_Renderer* r = nullptr;
    void SetUp() override {
        frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        r = SDL_CreateSoftwareRenderer(frame);
        ASSERT_TRUE(r);
    }
    // The renderer goes first because it still points at the surface; freeing the surface before
    // it would leave that pointer dangling.
    void TearDown() override {
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(frame);
    }
    // A 16 x 16 picture of stripes and a gradient, so a stretch shows.
    SDL_Texture* picture(Uint32 format, SDL_ScaleMode mode) {
        // The same 32-bit words are uploaded whatever the format, so with ABGR8888 red and blue
        // trade places. That does not matter to the test using that format, which checks for a
        // missing copy and not for colours.
        SDL_Texture* t = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, 16, 16);
        std::vector<Uint32> px(16 * 16);
        // Red steps through 0, 120, 240 by column, green climbs 16 a row to 240 and blue 9 a
        // column to 135. No channel passes 255, so none spills into its neighbour, and alpha is
        // full throughout.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                px[size_t(y * 16 + x)] =
                    0xff000000u | Uint32((x % 3) * 120) << 16 | Uint32(y * 16) << 8 | Uint32(x * 9);
        SDL_UpdateTexture(t, nullptr, px.data(), 16 * 4);
        SDL_SetTextureScaleMode(t, mode);
        return t;
    }
    // Straight alpha falling off towards the corners, so the turned picture's edges and its
    // translucent pixels both show.
    SDL_Texture* translucent(Uint32 format, SDL_ScaleMode mode, int w, int h, int margin = 0) {
        // Returns a w x h texture the caller must destroy. A margin above 0 makes that many pixels
        // on each side fully transparent: 20 x 14 with margin 4 leaves columns 4 to 15 and rows 4
        // to 9 showing.
        SDL_Texture* t = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, w, h);
        std::vector<Uint32> px(size_t(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // In a 20 x 14 picture the middle (10, 7) gets 255, while the corner (0, 0) gets
                // 255 - 9 * (20 + 14) / 4 = 255 - 76 = 179. The max keeps larger pictures from
                // going below zero, which would corrupt the packed pixel.
                int a = std::max(0, 255 - 9 * (std::abs(2 * x - w) + std::abs(2 * y - h)) / 4);
                if (x < margin || y < margin || x >= w - margin || y >= h - margin)
                    a = 0; // a clear border
                // The colour products are masked to 8 bits so they wrap inside their own channel
                // instead of running into the next one.
                px[size_t(y * w + x)] = Uint32(a) << 24 | Uint32((x * 37) & 255) << 16 |
                                        Uint32((y * 53) & 255) << 8 | Uint32((x ^ y) * 11 & 255);
            }
        SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
        SDL_SetTextureScaleMode(t, mode);
        return t;
    }
    // Something under the copy for it to blend with.
    void background() {
        // Blending is off so the colours land exactly as given and every call leaves the same
        // pixels, whatever was drawn before. The uneven stripes make a translucent copy that is a
        // pixel off show up in the comparison.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 30, 90, 160, 255);
        SDL_RenderClear(r);
        SDL_SetRenderDrawColor(r, 220, 200, 40, 255);
        for (int i = 0; i < 64; i += 5) {
            SDL_Rect bar{i, 0, 2, 64};
            SDL_RenderFillRect(r, &bar);
        }
    }
    // Reads the top left w x h pixels, packed without padding, so pixel (x, y) is at y * w + x.
    // SDL carries out its queued drawing before it reads, so no present is needed.
    std::vector<Uint32> readTarget(int w, int h) {
        std::vector<Uint32> px(size_t(w * h));
        SDL_Rect part{0, 0, w, h};
        SDL_RenderReadPixels(r, &part, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
        return px;
    }
};

TEST_F(ScaledCopies, AStretchAskedTwiceIsKeptWithSdlsPixels) {
    // The first find() only records the request, endFrame() closes that frame, and the find() in
    // the next frame makes the copy. A third find() in the same frame must return that texture
    // again, which made() staying at 1 confirms.
    engine::ScaledCopies copies;
    SDL_Texture* t = picture(SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeLinear);
    SDL_Rect src{2, 1, 12, 14};
    EXPECT_EQ(copies.find(r, t, 7, src, 37, 23), nullptr) << "asked once: only noted";
    copies.endFrame();
    SDL_Texture* copy = copies.find(r, t, 7, src, 37, 23);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copies.has(7, src, 37, 23));
    EXPECT_EQ(copies.find(r, t, 7, src, 37, 23), copy) << "the same copy again";
    EXPECT_EQ(copies.made(), 1u);

    // SDL's stretch of the texture, and the copy drawn 1:1, into the same frame.
    SDL_Rect at{0, 0, 37, 23};
    // Without blending, the frame receives the texture's pixels as they are, so the comparison is
    // of the two stretches and not of what lay beneath them.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, t, &src, &at);
    std::vector<Uint32> direct = readTarget(37, 23);
    // Wipes the first result; otherwise a copy that drew nothing would still compare equal to the
    // pixels left in the frame.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, copy, nullptr, &at);
    EXPECT_EQ(direct, readTarget(37, 23));
    SDL_DestroyTexture(t);
}

TEST_F(ScaledCopies, NoCopyWhereItWouldNotBeTheSame) {
    engine::ScaledCopies copies;
    struct Case {
        const char* what;
        Uint32 format;
        SDL_ScaleMode mode;
        int w, h;
    };
    const Case cases[] = {
        {"no stretch", SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeLinear, 16, 16},
        {"nearest filtering", SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeNearest, 30, 30},
        {"another pixel format", SDL_PIXELFORMAT_ABGR8888, SDL_ScaleModeLinear, 30, 30},
        {"nothing to draw", SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeLinear, 0, 30},
    };
    // Each case has its own id, so a request noted for one texture cannot count towards the next.
    uint64_t id = 1;
    for (const Case& c : cases) {
        SDL_Texture* t = picture(c.format, c.mode);
        SDL_Rect src{0, 0, 16, 16};
        // Two frames running are enough to keep a stretch that qualifies, so the second and third
        // rounds show that these are refused and not merely waiting.
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(copies.find(r, t, id, src, c.w, c.h), nullptr) << c.what;
            copies.endFrame();
        }
        SDL_DestroyTexture(t);
        ++id;
    }
    EXPECT_EQ(copies.copies(), 0u);
}

TEST_F(ScaledCopies, AStretchAskedNowAndThenOrNoMoreIsNotKept) {
    engine::ScaledCopies copies;
    SDL_Texture* t = picture(SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeLinear);
    SDL_Rect src{0, 0, 16, 16};
    // The empty frame breaks the run, so the ask after it counts as a first one. The ask in the
    // following frame is then the second running and yields the copy.
    copies.find(r, t, 3, src, 40, 40);
    copies.endFrame();
    copies.endFrame(); // a frame without it
    EXPECT_EQ(copies.find(r, t, 3, src, 40, 40), nullptr) << "not asked the frame before";
    copies.endFrame();
    ASSERT_NE(copies.find(r, t, 3, src, 40, 40), nullptr);
    for (int i = 0; i < 6; ++i) // kept 4 frames after the last ask, then released
        copies.endFrame(4);
    EXPECT_FALSE(copies.has(3, src, 40, 40)) << "released when no longer drawn";
    EXPECT_EQ(copies.copies(), 0u);
    SDL_DestroyTexture(t);
}

TEST_F(ScaledCopies, AKeptStretchDrawsOnlyItsVisiblePartWithThePlainPixels) {
    // A picture with a clear margin, and one with no pixel showing.
    SDL_Texture* t = translucent(SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeLinear, 20, 14, 4);
    SDL_Texture* clear =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
    // White with zero alpha: the colour is there but must not show, so a copy that ignored alpha
    // would paint a white square.
    std::vector<Uint32> none(64, 0x00ffffffu);
    SDL_UpdateTexture(clear, nullptr, none.data(), 8 * 4);
    // Linear filtering is needed here, since a stretch with nearest filtering gets no copy and the
    // find() below would return null.
    SDL_SetTextureScaleMode(clear, SDL_ScaleModeLinear);
    struct Case {
        const char* what;
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_FRect dst;
        SDL_Color color;
        bool clip;
    };
    const SDL_Color white{255, 255, 255, 255}, tint{250, 120, 60, 170};
    const Case cases[] = {
        {"scaled up", t, {0, 0, 20, 14}, {10.4f, 12.7f, 31.6f, 22.2f}, white, false},
        {"scaled down, tinted", t, {2, 1, 16, 12}, {20.5f, 30.2f, 11.3f, 8.8f}, tint, false},
        {"over the top left edge", t, {0, 0, 20, 14}, {-9.6f, -7.3f, 30, 21}, white, false},
        {"under a clip", t, {0, 0, 20, 14}, {14, 14, 36, 25}, tint, true},
        {"nothing shows", clear, {0, 0, 8, 8}, {5, 5, 20, 20}, white, false},
    };
    uint64_t id = 70;
    for (const Case& c : cases) {
        // A fresh cache for each case, so its two draws are the first and second asks.
        engine::ScaledCopies copies;
        engine::DrawCommand cmd;
        cmd.texture = c.texture;
        cmd.textureId = ++id;
        cmd.color = c.color;
        cmd.src = c.src;
        cmd.dst = c.dst;
        engine::DrawList list;
        list.addCopy(cmd, 64, 64);
        ASSERT_EQ(list.size(), 1u) << c.what;
        const SDL_Rect clip{17, 11, 23, 29};
        // Repaints the background each time because the copies blend with it; drawing over an
        // earlier result would change the sum. The clip is lifted afterwards so that the next
        // background's bars cover the whole frame. Passing null for the cache gives SDL's plain
        // drawing.
        auto draw = [&](engine::ScaledCopies* with, bool clipped) {
            background();
            SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
            list.issue(r, 0, with);
            SDL_RenderSetClipRect(r, nullptr);
            return readTarget(64, 64);
        };
        // Under a clip SDL's own stretch is cut to it (its pixels differ, which is why the
        // changed rectangles hold such stretches whole): the kept one shows the whole stretch's
        // pixels inside the clip.
        std::vector<Uint32> plain = draw(nullptr, false);
        // Builds the expected picture by hand: the unclipped stretch inside the clip, columns 17
        // to 39 and rows 11 to 39, and bare background elsewhere.
        if (c.clip) {
            background();
            std::vector<Uint32> under = readTarget(64, 64);
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    if (x < clip.x || y < clip.y || x >= clip.x + clip.w || y >= clip.y + clip.h)
                        plain[size_t(y * 64 + x)] = under[size_t(y * 64 + x)];
        }
        // The first draw notes the stretch and the second, a frame later, is the one that can use
        // a kept copy, so the second is compared.
        draw(&copies, c.clip);
        copies.endFrame();
        std::vector<Uint32> kept = draw(&copies, c.clip);
        // The size is cut to whole pixels, 31.6 x 22.2 becoming 31 x 22, to ask for the same
        // stretch the draw list asked for. Any other size would be a first ask and return null.
        int w = static_cast<int>(c.dst.w), h = static_cast<int>(c.dst.h);
        SDL_Rect visible{-1, -1, -1, -1};
        ASSERT_NE(copies.find(r, c.texture, cmd.textureId, c.src, w, h, &visible), nullptr);
        EXPECT_TRUE(visible.w < w && visible.h < h) << c.what << ": the clear margin is cut";
        size_t differ = 0, first = 0;
        // Counts the differing pixels and remembers the first, since the increment runs just on a
        // mismatch. Index 130, for example, is reported as column 2, row 2.
        for (size_t i = 0; i < kept.size(); ++i)
            if (kept[i] != plain[i] && differ++ == 0)
                first = i;
        EXPECT_EQ(differ, 0u) << c.what << " first at " << first % 64 << "," << first / 64 << " "
                              << std::hex << kept[first] << " vs " << plain[first];
    }
    SDL_DestroyTexture(t);
    SDL_DestroyTexture(clear);
}

TEST_F(ScaledCopies, AKeptTurnedCopyDrawsSdlsRotatedPixelsOverATableOfPoses) {
    SDL_Texture* t = translucent(SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeLinear, 20, 14);
    SDL_Texture* sharp = translucent(SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeNearest, 20, 14);
    struct Case {
        const char* what;
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_FRect dst;
        double angle;
        int flip;
        SDL_Color color;
        bool clip;
    };
    const SDL_Color white{255, 255, 255, 255}, tint{250, 120, 60, 170};
    // The table mixes angles, flips, scaling, tints, clips and positions partly outside the frame.
    // Unlike a plain stretch, a rotated copy is kept with nearest filtering too, and also at angle
    // 0.
    const Case cases[] = {
        {"a third of a turn, scaled up",
         t,
         {0, 0, 20, 14},
         {10.4f, 12.7f, 31.6f, 22.2f},
         120,
         0,
         white,
         false},
        {"a small turn, the size kept", t, {0, 0, 20, 14}, {20, 20, 20, 14}, 7.5, 0, white, false},
        {"scaled down, a part of the picture",
         t,
         {3, 2, 14, 10},
         {5, 30, 9.5f, 7.3f},
         -33,
         0,
         white,
         false},
        {"a quarter turn", t, {0, 0, 20, 14}, {22, 8, 25, 17}, 90, 0, white, false},
        {"a half turn", t, {0, 0, 20, 14}, {22, 8, 25, 17}, 180, 0, white, false},
        {"three quarters, flipped",
         t,
         {0, 0, 20, 14},
         {22, 8, 25, 17},
         270,
         SDL_FLIP_HORIZONTAL,
         white,
         false},
        {"flipped both ways",
         t,
         {0, 0, 20, 14},
         {12, 18, 30, 21},
         200,
         SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL,
         white,
         false},
        {"tinted and translucent", t, {0, 0, 20, 14}, {14, 14, 36, 25}, 47, 0, tint, false},
        {"under a clip", t, {0, 0, 20, 14}, {14, 14, 36, 25}, 313, 0, tint, true},
        {"over the top left edge", t, {0, 0, 20, 14}, {-9.8f, -6.3f, 30, 21}, 61, 0, white, false},
        {"over the bottom right edge",
         t,
         {0, 0, 20, 14},
         {48.6f, 51.2f, 30, 21},
         151,
         0,
         white,
         false},
        {"nearest filtering", sharp, {0, 0, 20, 14}, {16, 16, 33, 23}, 29, 0, white, false},
        {"no turn", t, {0, 0, 20, 14}, {16, 16, 33, 23}, 0, 0, white, false},
    };
    uint64_t id = 40;
    for (const Case& c : cases) {
        engine::ScaledCopies copies;
        engine::DrawCommand cmd;
        cmd.kind = engine::DrawCommand::Kind::CopyRotated;
        cmd.texture = c.texture;
        cmd.textureId = ++id;
        cmd.color = c.color;
        cmd.src = c.src;
        cmd.dst = c.dst;
        cmd.angle = c.angle;
        cmd.flip = c.flip;
        engine::DrawList list;
        list.addCopy(cmd, 64, 64);
        ASSERT_EQ(list.size(), 1u) << c.what;
        const SDL_Rect clip{17, 11, 23, 29};
        // Captures the list by reference, so the same lambda draws whatever pose the list holds at
        // the time of the call.
        auto draw = [&](engine::ScaledCopies* with) {
            background();
            SDL_RenderSetClipRect(r, c.clip ? &clip : nullptr);
            list.issue(r, 0, with);
            SDL_RenderSetClipRect(r, nullptr);
            return readTarget(64, 64);
        };
        std::vector<Uint32> plain = draw(nullptr);
        // Runs one frame short of kTurnFrames, so the first cached draw in the loop below is the
        // ask that completes the count and makes the copy.
        for (int f = 1; f < engine::ScaledCopies::kTurnFrames; ++f) {
            draw(&copies); // noted
            copies.endFrame();
        }
        // Then the same turn drawn further along: the kept picture moves with it.
        for (float shift : {0.0f, 3.6f, -2.2f}) {
            list.clear();
            engine::DrawCommand moved = cmd;
            moved.dst.x += shift;
            moved.dst.y += shift / 2;
            // Moving, a sprite's size and angle change in their last bits.
            moved.dst.w = std::nextafter(moved.dst.w, shift < 0 ? 0.0f : 1e6f);
            // At a shift of 3.6 the angle changes by 3.6e-9 degrees. Matching poses by exact
            // equality would treat this as a new turn, and the draw would not find the kept
            // picture.
            moved.angle += shift * 1e-9;
            list.addCopy(moved, 64, 64);
            // SDL's own result is drawn afresh for the moved pose, as the reference for the cached
            // draw that follows.
            std::vector<Uint32> expected = draw(nullptr);
            if (shift == 0) {
                EXPECT_EQ(expected, plain);
            }
            std::vector<Uint32> kept = draw(&copies);
            copies.endFrame();
            EXPECT_EQ(copies.turned(), 1u) << c.what << ": the same kept picture";
            size_t differ = 0;
            for (size_t i = 0; i < kept.size(); ++i)
                differ += kept[i] != expected[i];
            EXPECT_EQ(differ, 0u) << c.what << ", moved by " << shift;
        }
        list.clear();
        list.addCopy(cmd, 64, 64);
    }
    SDL_DestroyTexture(t);
    SDL_DestroyTexture(sharp);
}

TEST_F(ScaledCopies, ATurnAskedTooFewFramesOrOnAScaledRendererIsNotKept) {
    SDL_Texture* t = translucent(SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeLinear, 20, 14);
    SDL_Texture* other = translucent(SDL_PIXELFORMAT_ABGR8888, SDL_ScaleModeLinear, 20, 14);
    SDL_Rect src{0, 0, 20, 14};
    // The middle of the 25 x 17 destination, measured from its top left corner.
    SDL_FPoint centre{12.5f, 8.5f};
    engine::ScaledCopies copies;
    auto ask = [&](SDL_Texture* tex, uint64_t id, double angle) {
        return copies.findTurned(r, tex, src, id, src, 25, 17, angle, centre, 0);
    };
    ask(t, 1, 30);
    copies.endFrame();
    copies.endFrame(); // a frame without it
    EXPECT_EQ(ask(t, 1, 30), nullptr) << "not asked the frame before";
    // The id stays the same while the angle goes from 40 to 44, so it is the change of pose alone
    // that keeps the count from building up.
    for (int angle = 0; angle < 5; ++angle) { // a sprite turning every frame
        EXPECT_EQ(ask(t, 2, 40 + angle), nullptr) << "another angle each frame";
        copies.endFrame();
    }
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(ask(other, 3, 30), nullptr) << "another pixel format";
        copies.endFrame();
    }
    EXPECT_EQ(copies.findTurned(r, t, src, 4, src, 0, 17, 30, centre, 0), nullptr);
    copies.endFrame();
    EXPECT_EQ(copies.findTurned(r, t, src, 4, src, 0, 17, 30, centre, 0), nullptr)
        << "nothing to draw";
    SDL_RenderSetScale(r, 2, 2);
    ask(t, 5, 30);
    copies.endFrame();
    EXPECT_EQ(ask(t, 5, 30), nullptr) << "the renderer scales its drawing";
    // Back to 1:1 before the later asks, which would otherwise be refused for the scale and not
    // for the reason they test.
    SDL_RenderSetScale(r, 1, 1);
    EXPECT_EQ(copies.turned(), 0u);

    // Asks in kTurnFrames - 1 frames, expecting nothing, then returns the answer of the ask that
    // completes the run. That last frame is left open, so the caller decides when to close it.
    auto askFramesRunning = [&](uint64_t id) {
        for (int f = 1; f < engine::ScaledCopies::kTurnFrames; ++f) {
            EXPECT_EQ(ask(t, id, 30), nullptr) << "asked " << f << " frames running";
            copies.endFrame();
        }
        return ask(t, id, 30);
    };
    // If kTurnFrames were 3, counting both asks would reach 3 at the first ask of the second
    // frame, and a copy would come back too early.
    for (int f = 1; f < engine::ScaledCopies::kTurnFrames; ++f) {
        ask(t, 7, 30); // drawn twice in a frame (in two changed rectangles)
        EXPECT_EQ(ask(t, 7, 30), nullptr) << "a frame counts once";
        copies.endFrame();
    }
    // The other angle takes the frame in which the run at 30 would have been completed, so the
    // next ask at 30 is a first one again.
    ask(t, 7, 31);
    copies.endFrame();
    EXPECT_EQ(ask(t, 7, 30), nullptr) << "a frame without the pose starts the count again";
    EXPECT_EQ(copies.turned(), 0u);

    ASSERT_NE(askFramesRunning(6), nullptr);
    EXPECT_EQ(copies.turned(), 1u);
    for (int i = 0; i < 6; ++i)
        copies.endFrame(4);
    EXPECT_EQ(copies.turned(), 0u) << "released when no longer drawn";
    // After the release the whole run of frames is needed again; the helper's null checks would
    // fail if the old count had survived.
    ASSERT_NE(askFramesRunning(6), nullptr);
    // Unlike endFrame(), which lets a copy go after some frames without an ask, reset() drops it
    // at once, even though it was asked for in this very frame.
    copies.reset();
    EXPECT_EQ(copies.turned(), 0u) << "released with the device's textures";
    SDL_DestroyTexture(t);
    SDL_DestroyTexture(other);
}

} // namespace
