#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// A forward reader over JSON text in UTF-8, for the stores whose files are
// too big to go through QJsonDocument on every change. It reads values where
// they stand, without building a document; any syntax error makes ok() false
// for good, so a caller can read on and check once.
class JsonReader {
public:
    // Text that is not well-formed UTF-8 fails where a string holds it (and
    // anywhere else, where only ASCII belongs).
    explicit JsonReader(QByteArrayView text);

    bool ok() const { return good; }
    void fail() { good = false; }

    // True when only white space is left.
    bool atEnd();

    // Consumes `c` after white space; fails when something else stands there.
    bool expect(char c);
    // Consumes `c` after white space when it stands there.
    bool take(char c);

    // For the members of an object or the elements of an array, after its
    // opening bracket: true when another one follows (its comma consumed),
    // false after the closing `close`.
    bool more(char close, bool first);

    // A string with its escapes resolved, as UTF-8 or as text.
    std::optional<QByteArray> utf8();
    std::optional<QString> string();
    // A string as a view that lasts until the next key(): for member names.
    std::optional<QByteArrayView> key();
    // A number; an integer only when it is whole and fits 64 bits.
    std::optional<double> number();
    std::optional<qint64> integer();
    std::optional<bool> boolean();
    // True when a null stands here (and consumes it).
    bool null();

    // Skips one value of any kind.
    void skip();
    // Checks a string without converting it; false when none stands here.
    bool skipString();

    // How far into the text the reader is, in bytes.
    qsizetype offset() const { return at - begin; }

    // The next character after white space, or 0 at the end.
    char peek();

private:
    void space();
    bool literal(const char* word);
    std::optional<QByteArrayView> numberText();
    void skip(int depth);
    // Reads a string: a view into the text itself, or into `scratch` when it holds escapes.
    bool text(QByteArray& scratch, QByteArrayView& result);
    bool escape(QByteArray& out);

    QByteArray scratch;
    QByteArray keyScratch;

    const char* begin;
    const char* at;
    const char* end;
    bool good = true;
};
