#pragma once
// The advertising service: a local one that only logs what it is asked and shows nothing.
// Counts the requests so that a run can tell how many were made.

#include <string>

class AdService {
public:
    static void showInterstitial();
    static void showAppOpen();
    static int countInterstitialRequests() { return countInterstitial_; }
    static int countAppOpenRequests() { return countAppOpen_; }

private:
    inline static int countInterstitial_ = 0;
    inline static int countAppOpen_ = 0;
};
