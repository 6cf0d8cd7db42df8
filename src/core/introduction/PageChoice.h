#pragma once
#include <QString>
#include <cstdint>

class Book;

/// The unit and page the two boxes select, and whether "Go To" may show them. Typing only
/// selects; the page changes on "Go To". Each box checks the other only when its own text is
/// valid, so a page box not checked again against a new unit keeps "Go To" as it was.
class PageChoice {
public:
    /// After the unit box changed: takes the unit `unitText` names in `book`, if any. Answers
    /// whether it named one.
    bool setUnitText(const Book& book, const QString& unitText, const QString& pageText);
    /// After the page box changed: takes the page of the last unit taken, if `pageText` names
    /// one. Answers whether it did.
    bool setPageText(const Book& book, const QString& unitText, const QString& pageText);

    /// The last unit and page the boxes named; 0 before they named any.
    int16_t UnitNo() const { return m_unitNo; }
    int16_t PageNo() const { return m_pageNo; }
    /// Both boxes named a page when last checked.
    bool GoToAllowed() const { return m_goToAllowed; }

private:
    int16_t m_unitNo = 0, m_pageNo = 0;
    bool m_goToAllowed = true;
};
