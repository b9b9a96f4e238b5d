/*
 * Tests a typed address against a pattern and reports the result through one of two events, on
 * which the owning popup acts. A refused address stays visible with a warning for a moment, and
 * then the stored address or the default text takes its place.
 */
#include "backend/email/EditEmail.h"

#include "backend/identity/PlayFabUserData.h"
#include "platform/audio/Audio.h"

#include <QRegularExpression>

namespace {

constexpr double WARNING_SECONDS = 2;

} // namespace

bool EditEmail::IsValidEmail(const QString& address)
{
    static const QString piece = R"([\w!#$%&'*+\-/=?\^_`{|}~]+)";
    // One or more parts that end in a dot, then two to four ASCII letters: "mail.example.com"
    // fits, "localhost" does not.
    static const QString hostName = R"(([\-\w]+\.)+[a-zA-Z]{2,4})";
    static const QString hostNumber = R"(([0-9]{1,3}\.){3}[0-9]{1,3})";
    // Anchored, so the whole text must be an address: a blank before or after it makes it invalid.
    // The Unicode option lets \w accept letters beyond ASCII.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(piece + "(\\." + piece + ")*@(" + hostName + '|' + hostNumber + ')'),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(address).hasMatch();
}

void EditEmail::EditButtonPressed()
{
    Audio::PlayClick();
    // A reset still waiting from the last warning would change the field during the new input.
    pendingReset.Stop();
    keyboardIsOpen = true;
}

void EditEmail::KeyboardDone(const QString& text)
{
    keyboardIsOpen = false;
    UpdateEmail(text);
}

void EditEmail::UpdateEmail(const QString& newContactEmail)
{
    emailHolder = newContactEmail;
    invalidMailWarning = !IsValidEmail(newContactEmail);
    if (invalidMailWarning) {
        Log::Info("EMAIL IS NOT VALID");
        pendingReset = CallAfter(WARNING_SECONDS, [this] { ResetEmailHolder(); });
        OnInvalidEmailEntered.Invoke();
    } else {
        Log::Info("EMAIL IS VALID");
        OnValidEmailEntered.Invoke();
    }
}

void EditEmail::ResetEmailHolder()
{
    emailHolder = PlayFabUserData::ContactEmail.isEmpty() ? DEFAULT_TEXT : PlayFabUserData::ContactEmail;
    invalidMailWarning = false;
    canEdit = true;
}
