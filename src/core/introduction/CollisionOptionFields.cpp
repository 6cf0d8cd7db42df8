#include "core/introduction/CollisionOptionFields.h"

#include "core/shell/Numeric.h"

#include <QtGlobal>
#include <cfloat>

namespace {
const CollisionOptionFields::Kind Kinds[CollisionOptionFields::RowCount] = {{0, 9, 999, false},  {2, 9, 100, false},
                                                                            {4, 10, 999, false}, {6, 10, 999, true},
                                                                            {8, 10, 100, false}, {10, 10, 100, true}};

// Loading forgets which boxes were invalid, so a box loaded out of range can reach Ok with a
// number beyond a 32-bit float; it is held at the largest float rather than becoming infinite.
float ToSingle(double v)
{
    if (v > FLT_MAX)
        return FLT_MAX;
    if (v < -FLT_MAX)
        return -FLT_MAX;
    return float(v);
}
} // namespace

const CollisionOptionFields::Kind CollisionOptionFields::Restitution{1, 9, 1, false};

const CollisionOptionFields::Kind& CollisionOptionFields::KindOf(Row row) { return Kinds[row]; }

bool CollisionOptionFields::IsValid(Row row, const QString& text)
{
    // A mass is stored as a whole number: one that would be stored as 0 is no mass at all.
    if (row == RowMass && CInt(Val(text)) < 1)
        return false;
    return IsValidNumber(Kinds[row].Flags, text, Kinds[row].Maximum);
}

bool CollisionOptionFields::IsValidRestitution(const QString& text)
{
    return IsValidNumber(Restitution.Flags, text, Restitution.Maximum);
}

float CollisionOptionFields::RestitutionOf(const QString& text) { return float(qBound(0.0, Val(text), 1.0)); }

CollisionOptionFields::BodyTexts CollisionOptionFields::TextsOf(const CollisionBody& b)
{
    return {QString::number(b.Mass), FloatText(b.Radius), FloatText(b.X),
            FloatText(b.Y),          FloatText(b.Ux),     FloatText(b.Uy)};
}

CollisionBody CollisionOptionFields::BodyOf(const BodyTexts& t)
{
    CollisionBody b;
    b.Mass = CInt(Val(t[RowMass]));
    b.Radius = ToSingle(Val(t[RowRadius]));
    b.X = ToSingle(Val(t[RowX]));
    b.Y = ToSingle(Val(t[RowY]));
    b.Ux = ToSingle(Val(t[RowUx]));
    b.Uy = ToSingle(Val(t[RowUy]));
    return b;
}

CollisionOptionFields::BodyTexts CollisionOptionFields::DefaultTexts(int body)
{
    if (body == 2)
        return {QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("100"),
                QStringLiteral("0"),  QStringLiteral("50"), QStringLiteral("0")};
    return {QStringLiteral("10"), QStringLiteral("10"),  QStringLiteral("0"),
            QStringLiteral("0"),  QStringLiteral("100"), QStringLiteral("0")};
}

void CollisionOptionFields::SetValidity(int16_t code, int16_t index, bool valid)
{
    const int32_t bit = int32_t(1) << (2 * code + index);
    const int32_t fields = CLng(m_InvalidFields);
    if (valid && (fields & bit))
        m_InvalidFields -= float(bit);
    else if (!valid && !(fields & bit))
        m_InvalidFields += float(bit);
}
