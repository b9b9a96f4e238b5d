#pragma once

#include <QStringList>

#include <stdexcept>

// A line of a journey did not hold.
struct JourneyFailure : std::runtime_error {
    explicit JourneyFailure(const QString& why) : std::runtime_error(why.toStdString()) {}
};

// A word of a command: bare, or a "text" in which \n, \" and \\ stand for those characters, or a ~"regular
// expression", written as a text is.
struct Word {
    QString text;
    bool quoted = false;
    bool pattern = false;

    QString Spelling() const { return pattern ? "~\"" + text + '"' : quoted ? '"' + text + '"' : text; }
    // Whether a text is this one, or matches the whole of it. Any run of blanks equals any other.
    bool Fits(const QString& candidate) const;
};

// One command with its arguments. Asking for an argument that is missing or ill-formed fails the journey.
class Line {
public:
    explicit Line(const QString& source);

    // Empty for a blank line or a comment.
    const QString& Name() const { return name; }
    qsizetype Count() const { return words.size(); }
    const Word& At(qsizetype index) const;
    const QString& Text(qsizetype index) const { return At(index).text; }
    QStringList Texts(qsizetype from = 0) const;
    // The arguments as they would be written, for a command whose arguments are commands.
    QString Spelling() const;
    double Number(qsizetype index) const;
    // A number of seconds, or one that ends in s, m, h or d.
    double Seconds(qsizetype index) const;

private:
    QString name;
    QList<Word> words;
};
