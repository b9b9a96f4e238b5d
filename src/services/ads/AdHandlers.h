#pragma once

#include "platform/core/Callback.h"
#include "platform/time/DateTime.h"

class IInterstitialAdHandler {
public:
    virtual ~IInterstitialAdHandler() = default;

    virtual void Init(const QString& adID) = 0;
    virtual void ShowAd(Action onClosed) = 0;
    virtual bool IsReady() const = 0;
    virtual void CheckIfInterstitialNeedsReload() = 0;
};

class IUnskippableVideoAdHandler {
public:
    virtual ~IUnskippableVideoAdHandler() = default;

    virtual void Init(const QString& adID) = 0;
    // `onClosed` is told whether the reward was earned.
    virtual void ShowAd(Callback<bool> onClosed) = 0;
    virtual bool IsReady() const = 0;
};

// Keeps one of the network's interstitials loaded, and replaces it after an hour.
class InterstitialAdHandlerSupersonic : public QObject, public IInterstitialAdHandler {
public:
    InterstitialAdHandlerSupersonic();

    void Init(const QString& adID) override;
    void ShowAd(Action onClosed) override;
    bool IsReady() const override;
    void CheckIfInterstitialNeedsReload() override;

private:
    void Load();
    void FinishShow();

    Action OnAdClosed;
    std::optional<DateTime> interstitialLoadedTime; // nothing until the network has started
};

// The network's rewarded videos. A reward that comes after the close makes a second call, true after false.
class UnskippableVideoAdHandlerSupersonic : public QObject, public IUnskippableVideoAdHandler {
public:
    UnskippableVideoAdHandlerSupersonic();

    void Init(const QString& adID) override;
    void ShowAd(Callback<bool> onClosed) override;
    bool IsReady() const override;

private:
    void Report(bool finished);

    Callback<bool> OnVideoFinishedcallback;
    bool getReward = false;
    bool adIsShowing = false;
    bool abortReported = false;
};

// These two have no ads. They serve until the ad service is started.
class InterstitialAdHandlerDebug : public IInterstitialAdHandler {
public:
    void Init(const QString&) override {}
    void ShowAd(Action) override {}
    bool IsReady() const override { return false; }
    void CheckIfInterstitialNeedsReload() override {}
};

// For the social network's own ad service, which the game does not use: it only says what it was asked.
class InterstitialAdHandlerFacebook : public IInterstitialAdHandler {
public:
    void Init(const QString& adID) override;
    void ShowAd(Action onClosed) override;
    bool IsReady() const override { return false; }
    void CheckIfInterstitialNeedsReload() override {}
};

class UnskippableVideoAdHandlerDebug : public IUnskippableVideoAdHandler {
public:
    void Init(const QString&) override {}
    void ShowAd(Callback<bool>) override {}
    bool IsReady() const override { return false; }
};
