#pragma once
// The process-wide event bus: scene objects post named events and others subscribe to them
// without holding references to each other. Each name has an ordered list of callbacks; a
// callback is a (target object, member function) pair and two are equal when both halves are.
//
// Posting re-reads the list before every call, so a handler may add or remove callbacks of the
// same name while it runs: one appended is called later in the same post; one removed at or
// before the current place shifts the rest forward, and the entry that moves into the next
// place is skipped in that post. Main thread only.
//
// The event names are constants of the classes that post them (ClassLevelController,
// ClassPiggy, ClassRope, ClassCoins, ...).

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

class NotificationCenter {
public:
    // A bound member function taking the sender. The sender is the posting object.
    class callback {
    public:
        template <class T>
        callback(T* target, void (T::*method)(engine::Object* sender))
            : target_(target), type_(typeid(T)) {
            using Method = void (T::*)(engine::Object*);
            static_assert(sizeof(Method) <= sizeof(method_));
            std::memcpy(method_.data(), &method, sizeof(Method));
            invoke_ = [](const callback& self, engine::Object* sender) {
                Method m;
                std::memcpy(&m, self.method_.data(), sizeof(Method));
                (static_cast<T*>(self.target_)->*m)(sender);
            };
            if constexpr (std::is_base_of_v<engine::Object, T>)
                life_ = static_cast<engine::Object*>(target)->lifeToken();
        }

        void operator()(engine::Object* sender) const { invoke_(*this, sender); }
        bool operator==(const callback& other) const {
            return target_ == other.target_ && type_ == other.type_ && method_ == other.method_;
        }
        // False once a scene object target has been destroyed.
        bool targetAlive() const { return !life_ || life_->alive; }

    private:
        void* target_;
        std::type_index type_;
        std::array<unsigned char, 2 * sizeof(void*)> method_{};
        void (*invoke_)(const callback&, engine::Object*) = nullptr;
        std::shared_ptr<engine::LifeToken> life_;
    };

    static NotificationCenter& getI() { return mgr; }

    void addCallback(const std::string& notificationName, const callback& method_in);
    void removeCallback(const std::string& notificationName, const callback& method_in);
    void postNotification(const std::string& notificationName, engine::Object* arg);
    void clearCallbacks();

    // Diagnostics: whether the name has an entry, and how many callbacks it holds.
    bool hasEntry(std::string_view notificationName) const;
    size_t countCallbacks(std::string_view notificationName) const;

    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

private:
    NotificationCenter() = default;

    static NotificationCenter mgr;
    std::unordered_map<std::string, std::vector<callback>> callback_storage;
};
