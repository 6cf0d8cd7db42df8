#pragma once
#include "core/introduction/CollisionSetUp.h"

#include <QString>
#include <array>
#include <cstdint>

/// The number boxes of the collision options without their window: what each row accepts, the
/// set of boxes holding an invalid number, and the texts a body is shown in and read back from.
class CollisionOptionFields {
public:
    /// A row of boxes, body 1 left and body 2 right.
    enum Row { RowMass, RowRadius, RowX, RowY, RowUx, RowUy, RowCount };

    /// What the boxes of a row accept and which validity bits they own.
    struct Kind {
        /// The boxes own the bits 2^(2 Code) (body 1) and 2^(2 Code + 1) (body 2).
        int16_t Code;
        /// The `IsValidNumber` flags.
        int16_t Flags;
        /// The largest magnitude accepted, in the row's unit.
        int16_t Maximum;
        /// Only enabled boxes of this row take the valid colour.
        bool ColourWhileEnabledOnly;
    };
    static const Kind& KindOf(Row row);
    /// The coefficient of restitution's box. Its code takes bit 2^2, free between the mass bits;
    /// a code past 10 would need a bit of 2^24 or more, where the float set of bits no longer
    /// holds the low bits exactly.
    static const Kind Restitution;

    /// Whether `text` is a number the boxes of `row` accept.
    static bool IsValid(Row row, const QString& text);
    /// Whether `text` is a coefficient of restitution in [0, 1].
    static bool IsValidRestitution(const QString& text);
    /// The coefficient of restitution that `text` stores, held in [0, 1].
    static float RestitutionOf(const QString& text);

    /// The texts of a body's boxes, row by row.
    using BodyTexts = std::array<QString, RowCount>;
    static BodyTexts TextsOf(const CollisionBody& body);
    /// The body its boxes' texts store: the mass a whole number, the rest 32-bit floats held
    /// at the largest float.
    static CollisionBody BodyOf(const BodyTexts& texts);
    /// What "Default values" writes in the boxes of body 1 or 2: the experiment's first bodies.
    static BodyTexts DefaultTexts(int body);
    /// What "Default values" writes in the e box: an elastic collision.
    static QString DefaultRestitutionText() { return QStringLiteral("1"); }

    /// The set of boxes holding an invalid number, bit 2^(2 code + index) each, a float as the
    /// program keeps it.
    float InvalidFields() const { return m_InvalidFields; }
    bool NoneInvalid() const { return m_InvalidFields == 0; }
    /// Records whether box `index` (0 or 1) of the row with `code` holds a valid number.
    void SetValidity(int16_t code, int16_t index, bool valid);
    /// Forgets every invalid box, as loading the values does.
    void Forget() { m_InvalidFields = 0; }

private:
    float m_InvalidFields = 0;
};
