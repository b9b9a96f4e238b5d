/*
 * Runs one operator command against the server's database. `RunAdmin` looks the first word up in
 * `COMMANDS`, brings the database and the calendar up to date, and calls the command's function
 * inside one write. The function gets an `Invocation` with the database, the time, the remaining
 * words and a stream for its answer. Anything it will not do is thrown as a `Refusal`, whose
 * message is then printed in place of the answer.
 */
#include "server/Admin.h"

#include "server/Service.h"
#include "server/accounts/ContactEmail.h"
#include "server/accounts/Logins.h"
#include "server/accounts/Segments.h"
#include "server/accounts/UserData.h"
#include "server/competition/Calendar.h"
#include "server/competition/Entries.h"
#include "server/competition/Jackpot.h"
#include "server/site/Packs.h"
#include "server/site/Settings.h"
#include "server/site/Title.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace server {
namespace {

// A double, like the bounds that `Number` takes; it holds this value exactly.
constexpr double MAX_INT = std::numeric_limits<qint32>::max();
// A year, 525,600 minutes.
constexpr double MAX_MINUTES = 365 * DAY / MINUTE;
// The game has a skin for each live event up to this one.
constexpr int LAST_LIVE_EVENT = 17;

// What a command's function works with. `args` leaves out the command's own name, and the
// references are valid only while the command runs.
struct Invocation {
    Database& db;
    qint64 now;
    QStringList args;
    QTextStream& out;

    // Tells a missing word from an empty one: a missing value removes a key, while "" is a value
    // to be set.
    std::optional<QString> Optional(qsizetype index) const
    {
        return index < args.size() ? std::optional(args[index]) : std::nullopt;
    }

    // The player whom the first argument names, locked.
    QString Player() const
    {
        // Needs a first argument, which the `minArgs` of each command that takes a player
        // guarantees.
        if (!db.First("SELECT 1 FROM players WHERE id = ?", args[0]))
            throw Refusal{ACCOUNT_NOT_FOUND, QString("There is no player \"%1\".").arg(args[0])};
        LockPlayer(db, args[0]);
        return args[0];
    }
};

// Wraps the text as a single named parameter, so that `NumberInText` can check it against the
// bounds. `what` is the name it goes by.
double Number(const QString& what, const QString& text, double min, double max)
{
    return Params({{what, text}}).NumberInText(what, min, max);
}

// A value that the game reads under a key that an operator is told of, by the game's own rules.
struct Readable {
    QString key;
    bool (*reads)(const QString& value);
    QString expectation;
};

bool IsGift(const QString& value)
{
    // No value is no gift. Fewer than one coin would take coins from the player, or pay nothing.
    bool whole = false;
    // The conversion stands on the left because it sets `whole`, which is read after it. "500"
    // passes; "0", "-5", "1.5" and a number too large for 64 bits do not.
    return value.isEmpty() || (value.toLongLong(&whole, 10) >= 1 && whole);
}

bool IsLiveEvent(const QString& value)
{
    bool whole = false;
    const int event = value.toInt(&whole, 10);
    // `toInt` gives 0 for text that is no number, and 0 is a valid event, so `whole` has to be
    // tested too.
    return whole && event >= 0 && event <= LAST_LIVE_EVENT;
}

bool IsSaleWindow(const QString& value)
{
    const QJsonDocument document = QJsonDocument::fromJson(value.toUtf8());
    const QJsonObject window = document.object();
    // Text that is not JSON gives an empty object, in which neither date is a number. Dates in
    // quotes are turned down as well.
    return document.isObject() && window["startDate"].isDouble() && window["endDate"].isDouble();
}

const Readable READABLE_TITLE_DATA[] = {
    {"EventID2", IsLiveEvent, QString("a live event from 0 to %1, where 0 ends it").arg(LAST_LIVE_EVENT)},
    {"SaleConfig", IsSaleWindow,
     R"(JSON like {"startDate":1804420800000,"endDate":1804593600000}, in milliseconds since 1970)"},
};
const Readable READABLE_USER_DATA[] = {
    {"GrabEvent_FreeCoins", IsGift, "a whole number of coins, at least 1"},
    {"GrabEvent_Wheel", IsGift, "a whole number of coins, at least 1"},
};

// Any other key is free text.
template <std::size_t count>
void CheckReadable(const Readable (&keys)[count], const QString& key, const std::optional<QString>& value)
{
    // Looks the key up by the `key` member. A missing value skips the check, so a key can be
    // removed whatever its rules are.
    const auto known = std::ranges::find(keys, key, &Readable::key);
    if (value && known != std::end(keys) && !known->reads(*value))
        throw Refusal{INVALID_PARAMS, QString("%1 takes %2, not \"%3\".").arg(key, known->expectation, *value)};
}

void Title(const Invocation& in)
{
    // No argument lists all the data, a key alone removes it, and a key with a value sets it once
    // the value has passed the check.
    if (!in.args.isEmpty()) {
        CheckReadable(READABLE_TITLE_DATA, in.args[0], in.Optional(1));
        return SetTitleData(in.db, in.args[0], in.Optional(1));
    }
    for (const Row& row : in.db.All("SELECT name, value FROM title_data ORDER BY name"))
        in.out << row.Text("name") << '\t' << row.Text("value") << '\n';
}

// One function for two commands: `user-data` and `read-only` differ only in the scope passed on to
// `ChangeUserData`.
template <Scope scope>
void UserData(const Invocation& in)
{
    // Both checks come before `Player`, so a bad value is refused before the player is looked up
    // and locked. A missing value reaches this one as an empty string.
    CheckPersonalPack(in.args[1], in.args.value(2));
    CheckReadable(READABLE_USER_DATA, in.args[1], in.Optional(2));
    ChangeUserData(in.db, in.Player(), scope, {{in.args[1], in.Optional(2)}});
}

void Segment(const Invocation& in)
{
    PinSegment(in.db, in.Player(), in.args[1], in.args[2]);
}

void Ban(const Invocation& in)
{
    const QString player = in.Player();
    in.db.Run("UPDATE players SET banned = 1 WHERE id = ?", player);
    // Only a tournament not yet settled loses the player's entry; the results of a settled one
    // stand.
    if (const Tournament tournament = HeldTournament(in.db); !tournament.settled)
        Withdraw(in.db, tournament.id, player);
}

void Unban(const Invocation& in)
{
    // Clears the mark and nothing else: an entry that `Ban` withdrew does not come back.
    in.db.Run("UPDATE players SET banned = 0 WHERE id = ?", in.Player());
}

void LogOut(const Invocation& in)
{
    in.db.Run("DELETE FROM logins WHERE player_id = ?", in.Player());
}

void Players(const Invocation& in)
{
    for (const Row& row : in.db.All("SELECT * FROM players ORDER BY created_at, id")) {
        in.out << row.Text("id") << '\t' << DateText(row.Int("created_at")) << '\t' << row.Text("display_name");
        for (const char* mark : {"banned", "deleted", "abandoned"}) {
            // A mark is printed only if it is set, so lines differ in their number of columns.
            if (row.Flag(mark))
                in.out << '\t' << mark;
        }
        in.out << '\n';
    }
}

void Player(const Invocation& in)
{
    const QString id = in.Player();
    // Prints any result that has a `name` and a `value` column, which is why the queries below
    // rename theirs, such as `product_id AS name`.
    const auto list = [&](const char* heading, const std::vector<Row>& rows) {
        // A player writes these texts, and control characters could steer the operator's terminal.
        static const QRegularExpression control("\\p{Cc}");
        for (const Row& row : rows)
            in.out << heading << '\t' << QString(row.Text("name") + " = " + row.Text("value")).replace(control, " ")
                   << '\n';
    };
    list("identity", in.db.All("SELECT kind AS name, label AS value FROM identities WHERE player_id = ?", id));
    list("statistic", in.db.All("SELECT name, value FROM player_statistics WHERE player_id = ? ORDER BY name", id));
    list("purchase", in.db.All("SELECT product_id AS name, cents AS value FROM purchases WHERE player_id = ?", id));
    list("user-data", in.db.All("SELECT * FROM user_data WHERE player_id = ? AND read_only = 0 ORDER BY name", id));
    list("read-only", in.db.All("SELECT * FROM user_data WHERE player_id = ? AND read_only = 1 ORDER BY name", id));
}

void Outbox(const Invocation& in)
{
    for (const Row& row : in.db.All("SELECT written_at, address, body FROM outbox ORDER BY written_at"))
        in.out << DateText(row.Int("written_at")) << '\t' << row.Text("address") << '\t' << row.Text("body") << '\n';
}

void Verify(const Invocation& in)
{
    VerifyContactEmail(in.db, in.Player());
}

void LeaveMailingList(const Invocation& in)
{
    Unsubscribe(in.db, in.Player());
}

void Pool(const Invocation& in)
{
    // The pool is set first, so the line below shows the new amount. The number is rounded to
    // whole coins.
    if (!in.args.isEmpty())
        SetPool(in.db, std::llround(Number("COINS", in.args[0], 1, MAX_POOL)), in.now);
    in.out << PoolAt(in.db, in.now) << '\n';
}

void Set(const Invocation& in)
{
    // The words after the name are joined by single spaces, so a value such as `a b` needs no
    // quotes. With no further words the value is empty.
    ChangeSetting(in.db, in.args[0], in.args.mid(1).join(' '));
}

void ShowTournament(const Invocation& in)
{
    const Tournament t = CurrentTournament(in.db);
    // The round is printed in minutes as a fraction, the same unit that the `round` option takes:
    // a minute and a half shows as 1.5.
    in.out << "Tournament " << t.id << ", " << TOURNAMENT_MODES[t.mode] << (t.settled ? ", settled" : "") << '\n'
           << "from " << DateText(t.startsAt) << " to " << DateText(t.endsAt) << ", the next from "
           << DateText(t.nextStartsAt) << '\n'
           << "costs=" << t.entryCosts << " coins=" << t.roundCoins << " round=" << double(t.roundLength) / MINUTE
           << " prizes=" << t.prizes << '\n';
}

qint64 ModeNamed(QString name)
{
    // An underscore stands for a space, so a mode of two words fits into one OPTION=VALUE word, in
    // upper or lower case.
    const qsizetype mode = TOURNAMENT_MODES.indexOf(name.replace('_', ' ').toUpper());
    if (mode < 0)
        throw Refusal{INVALID_PARAMS, "The mode must be one of " + TOURNAMENT_MODES.join(", ") + '.'};
    return mode;
}

// Closes the current tournament, takes its successor as the default for the next, and overrides
// what the options name. Each option is taken out of the map as it is used, so whatever is left at
// the end is unknown.
void StartTournament(const Invocation& in)
{
    QMap<QString, QString> options;
    // Splits at the first "=" only: `prizes=a=b` gives the value `a=b`. A word without "=" gets an
    // empty value, and of a repeated option the last one counts.
    for (const QString& word : in.args)
        options[word.section('=', 0, 0)] = word.section('=', 1);
    const auto minutes = [&](const char* name) {
        return std::llround(Number(name, options.take(name), 0.01, MAX_MINUTES) * MINUTE);
    };

    Tournament next = Successor(CloseTournament(in.db, in.now), in.now);
    // The successor's own id is the lowest allowed, so ids never run backwards.
    if (options.contains("id"))
        next.id = qint64(Number("id", options.take("id"), double(next.id), MAX_INT));
    if (options.contains("mode"))
        next.mode = ModeNamed(options.take("mode"));
    if (options.contains("minutes")) {
        // A new end also moves the start of the tournament after it, unless `break` sets that
        // below.
        next.endsAt = in.now + minutes("minutes");
        next.nextStartsAt = NextStartAfter(next.endsAt);
    }
    // Must follow `minutes`, because the break counts from the end chosen there: `minutes=30
    // break=5` puts the following start 35 minutes from now.
    if (options.contains("break"))
        next.nextStartsAt = next.endsAt + minutes("break");
    if (options.contains("round"))
        next.roundLength = minutes("round");
    if (options.contains("coins"))
        next.roundCoins = qint64(Number("coins", options.take("coins"), COINS_PER_HAND, MAX_INT));
    if (options.contains("costs"))
        next.entryCosts = options.take("costs");
    if (options.contains("prizes"))
        next.prizes = options.take("prizes");
    if (!options.isEmpty())
        throw Refusal{INVALID_PARAMS, QString("A tournament has no option \"%1\".").arg(options.firstKey())};

    // Comes after all the options, as `costs` and `prizes` were taken over as plain text and the
    // rules concern the finished tournament.
    next.CheckRules();
    OpenTournament(in.db, next);
    ShowTournament(in);
}

void EndTournament(const Invocation& in)
{
    CloseTournament(in.db, in.now);
    ShowTournament(in);
}

// One row of the command table. `minArgs` and `maxArgs` count the words after the name, and `Find`
// enforces them before `run` is called; the functions rely on that when they index `args`
// directly.
struct Command {
    const char* name;
    const char* arguments;
    qsizetype minArgs;
    qsizetype maxArgs;
    void (*run)(const Invocation&);
    const char* help;
};

constexpr qsizetype MANY = 100;

// Serves both the lookup and the help text. `set` must stay last, because `AdminHelp` lists the
// settings right below its "one of these settings:".
constexpr Command COMMANDS[] = {
    {"title", "[KEY [VALUE]]", 0, 2, Title, "list the title data, set a key, or remove it"},
    {"user-data", "PLAYER KEY [VALUE]", 2, 3, UserData<Scope::Writable>, "set or remove a key, such as a gift"},
    {"read-only", "PLAYER KEY [VALUE]", 2, 3, UserData<Scope::ReadOnly>, "the same for a key the game cannot write"},
    {"segment", "PLAYER ad|purchase NAME", 3, 3, Segment, "pin a segment; \"auto\" unpins it"},
    {"ban", "PLAYER", 1, 1, Ban, "refuse the player, and strike them from the running tournament"},
    {"unban", "PLAYER", 1, 1, Unban, "lift a ban"},
    {"log-out", "PLAYER", 1, 1, LogOut, "end the player's logins"},
    {"players", "", 0, 0, Players, "list every account"},
    {"player", "PLAYER", 1, 1, Player, "show identities, statistics, purchases and data"},
    {"outbox", "", 0, 0, Outbox, "list the mails"},
    {"verify", "PLAYER", 1, 1, Verify, "verify the contact address, as its link would"},
    {"unsubscribe", "PLAYER", 1, 1, LeaveMailingList, "take the contact address off the mailing list"},
    {"pool", "[COINS]", 0, 1, Pool, "show or set the jackpot"},
    {"tournament", "", 0, 0, ShowTournament, "show the current tournament"},
    {"start-tournament", "[OPTION=VALUE...]", 0, MANY, StartTournament,
     "settle this one, start the next: id mode minutes break round coins costs prizes"},
    {"end-tournament", "", 0, 0, EndTournament, "end and settle the current one now"},
    {"set", "SETTING [VALUE...]", 1, MANY, Set, "change one of these settings:"},
};

const Command& Find(const QStringList& words)
{
    // With no words at all, `value(0)` is empty and matches no command, so the operator gets the
    // list.
    const auto command = std::ranges::find_if(COMMANDS, [&](const Command& c) { return words.value(0) == c.name; });
    if (command == std::end(COMMANDS))
        throw Refusal{UNKNOWN_CALL, "The commands are:\n" + AdminHelp()};
    // The name itself is not counted: `ban` alone has 0 arguments where 1 is needed, and is
    // answered with its usage.
    if (words.size() - 1 < command->minArgs || words.size() - 1 > command->maxArgs)
        throw Refusal{INVALID_PARAMS, QString("Usage: %1 %2").arg(command->name, command->arguments)};
    return *command;
}

} // namespace

// Returns true only if the command ran and its write went through. A refusal or a storage error is
// printed to the same `out` and gives false.
bool RunAdmin(const QString& database, const QStringList& words, const Clock& clock, QTextStream& out)
{
    try {
        // Found before the database is opened, so a mistyped command never touches it.
        const Command& command = Find(words);
        // Read once, so that the calendar and the command work with the same moment.
        const qint64 now = Read(clock);
        // Only a server makes a database.
        Database db(database, Durability::Crash, Creation::Refused);
        PrepareDatabase(db, now);
        // Done before the command, so that it finds the calendar as of `now` and not as the last
        // run left it.
        CatchUpCalendar(db, now);

        // Held back until the commit: a slow reader of `out` must not keep the database locked.
        QString answer;
        QTextStream answerStream(&answer);
        db.Write([&] { command.run({db, now, words.mid(1), answerStream}); });
        out << answer << Qt::flush;
        return true;
    } catch (const Refusal& refusal) {
        out << refusal.message << Qt::endl;
    } catch (const StorageError& error) {
        out << error.what() << Qt::endl;
    }
    return false;
}

QString AdminHelp()
{
    // Negative, which makes `arg` pad on the right: the help texts line up after 36 characters. A
    // longer entry is not cut and pushes its help further right.
    constexpr int COLUMN = -36;
    QStringList lines;
    for (const Command& command : COMMANDS)
        lines << QString("  %1%2").arg(QString(command.name) + ' ' + command.arguments, COLUMN).arg(command.help);
    for (const Setting& setting : SETTINGS)
        lines << QString("  %1%2").arg(QString("    ") + setting.name, COLUMN).arg(setting.help);
    return lines.join('\n');
}

} // namespace server
