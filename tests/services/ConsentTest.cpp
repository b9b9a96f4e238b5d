/*
 * Checks how replies to the country lookup decide the stored consent state, the popup and the
 * start of the ads. A transport that holds back replies lets each test answer lookups one by one,
 * even after the question has been shown or answered.
 */
#include "ServicesFixture.h"
#include "platform/net/Http.h"
#include "platform/storage/Settings.h"
#include "services/consent/ConsentPopup.h"
#include "services/consent/PrivacyConsentHandler.h"

namespace {

constexpr auto IN_THE_EU = R"({"location": {"is_eu": true}})";

struct HeldLookups : HttpTransport {
    void Send(const HttpRequest&, Reply reply) override { waiting.append(reply); }
    QList<Reply> waiting;
};

class Consent : public ServicesFixture {
protected:
    Consent()
    {
        // All of this must be in place before Start, which sends the first lookup. The unreadable
        // stored state counts as undecided.
        Settings::Set("server.url", "http://127.0.0.1");
        Http::SetTransport(lookups);
        Prefs::SetString("PrivacyConsentGiven", "nonsense");
        Start();
    }

    // Answers the oldest lookup, so at least one must be waiting.
    void AnswerLookup(int status, const QByteArray& body)
    {
        lookups->waiting.takeFirst()({status, body, {}});
        RunFrames(2);
    }

    static QString Stored() { return Prefs::GetString("PrivacyConsentGiven"); }

    std::shared_ptr<HeldLookups> lookups = std::make_shared<HeldLookups>();
};

TEST_F(Consent, OnlyAReplyWithALocationSettlesItForGood)
{
    // The first three replies leave the country unknown, so the next check asks again. A location
    // without "is_eu" counts as outside the EU, and the check after it sends nothing.
    const std::tuple<int, const char*, const char*> cases[] = {
        {500, "", "UnknownCountry"},
        {200, R"({"success": false})", "UnknownCountry"},
        {200, "<html>", "UnknownCountry"},
        {200, R"({"location": {}})", "NotNeeded"},
    };
    for (const auto& [status, body, state] : cases) {
        ASSERT_EQ(lookups->waiting.size(), 1);
        AnswerLookup(status, body);
        EXPECT_EQ(Stored(), state);
        PrivacyConsentHandler::instance()->CheckConsent();
    }
    EXPECT_TRUE(lookups->waiting.isEmpty());
    EXPECT_EQ(Told("ads", "start").size(), 1);
    EXPECT_EQ(Last("ads", "consent", "given"), true);
}

TEST_F(Consent, LateLookupsUndoNeitherTheQuestionNorTheAnswer)
{
    auto* handler = PrivacyConsentHandler::instance();
    handler->CheckConsent();
    handler->CheckConsent();
    handler->ShowConsentPopupWhenAvailable();
    AnswerLookup(200, IN_THE_EU);
    ASSERT_TRUE(Require<ConsentPopup>()->ActiveSelf());

    // A failed lookup must not start the ads while the question is open.
    AnswerLookup(500, "");
    EXPECT_TRUE(Told("ads", "start").isEmpty());

    // Pressed with nothing else chosen, the button stores a refusal. The late reply after it must
    // not open the popup again.
    Require<ConsentPopup>()->AgreeButtonPressed();
    AnswerLookup(200, IN_THE_EU);
    EXPECT_FALSE(Require<ConsentPopup>()->ActiveSelf());
    EXPECT_EQ(Stored(), "ConsentGivenNo");
    EXPECT_EQ(Last("ads", "consent", "given"), false);
}

} // namespace
