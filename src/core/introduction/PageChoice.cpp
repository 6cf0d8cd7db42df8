/*
 * Looks up the texts of the unit and page boxes in the book and keeps the numbers found; a box's
 * text that names nothing leaves its last number standing and withdraws the permission for "Go
 * To".
 */
#include "core/introduction/PageChoice.h"

#include "core/introduction/Book.h"

bool PageChoice::setUnitText(const Book& book, const QString& unitText, const QString& pageText)
{
    const int16_t unit = book.UnitOfText(unitText);
    if (!unit) {
        m_goToAllowed = false;
        return false;
    }
    m_unitNo = unit;
    if (book.PageOfText(m_unitNo, pageText))
        m_goToAllowed = true;
    return true;
}

bool PageChoice::setPageText(const Book& book, const QString& unitText, const QString& pageText)
{
    const int16_t page = book.PageOfText(m_unitNo, pageText);
    if (!page) {
        m_goToAllowed = false;
        return false;
    }
    m_pageNo = page;
    if (book.UnitOfText(unitText))
        m_goToAllowed = true;
    return true;
}
