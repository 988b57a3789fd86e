/*
 * Answers point and line queries against the Box2D world, after syncing transforms so that moved
 * objects are found where they are now. Box2D reports fixtures in no useful order, so results are
 * reduced to one entry per collider and sorted. The single-result forms build on the full lists:
 * overlapPoint picks the topmost collider and linecast the nearest hit.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

// Point tests and line casts.

namespace engine {

std::vector<Collider2D*> PhysicsSystem::overlapPointAll(Vec2 point) {
    syncTransforms();
    struct Query : b2QueryCallback {
        b2Vec2 point;
        bool triggers = true;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            if ((triggers || !f->IsSensor()) && f->TestPoint(point))
                if (Collider2D* c = colliderOf(f);
                    c && std::find(found.begin(), found.end(), c) == found.end())
                    found.push_back(c);
            return true;
        }
    } query;
    query.point = toB2(point);
    query.triggers = settings_.queriesHitTriggers;
    b2AABB box;
    // The tiny box only gathers candidates by their bounds; TestPoint above decides whether the
    // point is really inside.
    box.lowerBound = query.point - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = query.point + b2Vec2(1e-4f, 1e-4f);
    b2world_->QueryAABB(&query, box);
    std::sort(query.found.begin(), query.found.end(),
              [](auto* a, auto* b) { return a->physicsSerial() < b->physicsSerial(); });
    // The list is a member of the local query, not a local itself, so without the move it would be
    // copied.
    return std::move(query.found);
}

int64_t PhysicsSystem::pickKey(const Collider2D& c) const {
    if (!pickOrder)
        return c.physicsSerial();
    int64_t key = pickOrder(c.gameObject());
    // A collider on a child object ranks at least as high as its body's object: child 2 and body 5
    // give 5.
    if (c.attachedBody_ && &c.attachedBody_->gameObject() != &c.gameObject())
        key = std::max(key, pickOrder(c.attachedBody_->gameObject()));
    return key;
}

Collider2D* PhysicsSystem::overlapPoint(Vec2 point) {
    Collider2D* top = nullptr;
    int64_t topKey = 0;
    for (Collider2D* c : overlapPointAll(point)) {
        if (c->collidesWithStaticOnly())
            continue;
        int64_t key = pickKey(*c);
        // The list comes in ascending serial order, so >= lets the later one win a tie. The !top
        // test accepts the first candidate even when its key is negative.
        if (!top || key >= topKey) { // ties: the later-created one is on top
            top = c;
            topKey = key;
        }
    }
    return top;
}

std::vector<RaycastHit2D> PhysicsSystem::linecastAll(Vec2 from, Vec2 to) {
    std::vector<Collider2D*> inside;
    // Colliders holding the start are collected separately because the cast skips them; with the
    // setting off the list stays empty.
    if (settings_.queriesStartInColliders)
        inside = overlapPointAll(from); // also syncs
    else
        syncTransforms();
    std::vector<RaycastHit2D> hits;
    Vec2 d = to - from;
    float length = d.magnitude();
    // A line this short has no usable direction, so only the colliders around its start are
    // reported.
    if (length > 1e-6f) {
        // Box2D reports in no particular order and skips shapes holding the start: gather
        // every crossing, keep each collider's nearest, sort.
        struct Cast : b2RayCastCallback {
            bool triggers = true;
            const std::vector<Collider2D*>* inside = nullptr;
            std::vector<RaycastHit2D>* hits = nullptr;
            float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                                float fraction) override {
                if (!triggers && f->IsSensor())
                    return -1;
                Collider2D* c = colliderOf(f);
                // Already covered by a hit at fraction 0; another fixture of the same collider
                // farther along must not add a second one.
                if (!c || std::find(inside->begin(), inside->end(), c) != inside->end())
                    return 1;
                for (RaycastHit2D& h : *hits)
                    if (h.collider == c) {
                        // Crossings at 0.7 and then 0.3 on one collider leave the one at 0.3.
                        if (fraction < h.fraction)
                            h = {c, nullptr, fromB2(point), fromB2(normal), 0, fraction};
                        return 1;
                    }
                hits->push_back({c, nullptr, fromB2(point), fromB2(normal), 0, fraction});
                return 1;
            }
        } cast;
        cast.triggers = settings_.queriesHitTriggers;
        cast.inside = &inside;
        cast.hits = &hits;
        b2world_->RayCast(&cast, toB2(from), toB2(to));
    }
    // Hits at the start have no surface normal, so they get the direction against the line: from
    // (0, 0) to (4, 0) it is (-1, 0).
    Vec2 back = length > 1e-6f ? d * (-1.0f / length) : Vec2{};
    for (Collider2D* c : inside)
        hits.push_back({c, nullptr, from, back, 0, 0});
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.fraction != b.fraction)
            return a.fraction < b.fraction;
        // Equal fractions, such as several colliders around the start, fall back to the serial to
        // keep the order repeatable.
        return a.collider->physicsSerial() < b.collider->physicsSerial();
    });
    for (RaycastHit2D& h : hits) {
        h.rigidbody = h.collider->attachedBody_;
        h.distance = h.fraction * length;
    }
    return hits;
}

std::optional<RaycastHit2D> PhysicsSystem::linecast(Vec2 from, Vec2 to) {
    auto hits = linecastAll(from, to);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

} // namespace engine
