// The records file of the game 0.8 ("records.json": compact JSON, a format
// number and eight counts). It is only read now: carried over once into the
// records database where none exists yet, and never written again, so that
// an older copy of the game still reads it.
#pragma once

#include "KeptFile.h"
#include "Records.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace store {

struct RecordsReading {
    Verdict verdict = Verdict::Damaged;
    game::Records records;  // Good
    QString why;            // Damaged: why, in a sentence
};

class OldRecordsFile {
    Q_DECLARE_TR_FUNCTIONS(OldRecordsFile)

public:
    // A records file is a few hundred bytes; it was never written larger.
    static constexpr qint64 Limit = 64 * 1024;

    static RecordsReading read(const QByteArray& bytes);
    // Why records that were read cannot be true, in a sentence; empty when
    // they can.
    static QString problem(const game::Records& records);
};

}  // namespace store
