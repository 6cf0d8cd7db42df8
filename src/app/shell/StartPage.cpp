/*
 * Builds a scrollable page once, in the constructor, and afterwards only adjusts its sizes and
 * texts. Clicks on the cards, the guide button and the languages leave as signals. A new display
 * size arrives from OptionChoices and runs ApplySize; a new language arrives as an event and runs
 * ShowLanguage. Both end in SizeEntries, because the widths depend on the fonts as well as on the
 * words.
 */
#include "app/shell/StartPage.h"

#include "app/shell/StartEntryButton.h"
#include "app/surface/Accessibility.h"
#include "app/surface/OptionChoices.h"
#include "app/surface/Toolkit.h"
#include "app/surface/Translated.h"
#include "core/surface/DisplaySize.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Spaces of the page, in twips at Normal size.
constexpr double Edge = 600, AfterTitle = 600, BetweenEntries = 450, BeforeGuide = 600, BeforeLanguage = 300;
// In points at Normal size, unlike the spaces above, which are twips.
constexpr double TitlePoints = 18, GuidePoints = 10.5;
// "Where to start": a button a little larger than the windows' own.
constexpr double GuideWidth = 2700, GuideHeight = 480;
const QColor Heading(26, 79, 139);

} // namespace

StartPage::StartPage(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("StartPage"));
    setFrameShape(QFrame::NoFrame);
    // The content is stretched to fill the work area, which gives the layout's stretches room to
    // centre it; scroll bars appear once the area is smaller than the content's minimum size.
    setWidgetResizable(true);
    // A pale sky behind the entries.
    QLinearGradient sky(0, 0, 0, 1);
    // Coordinates from 0 to 1 are relative to the area painted, so the gradient spans its full
    // height at whatever size the page has.
    sky.setCoordinateMode(QGradient::ObjectMode);
    sky.setColorAt(0, QColor(214, 232, 250));
    sky.setColorAt(1, QColor(246, 250, 254));
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, sky);
    pal.setColor(QPalette::WindowText, QColor(30, 30, 40));
    setPalette(pal);
    viewport()->setAutoFillBackground(true);

    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("picStartPage"));
    m_content->setAutoFillBackground(false);
    auto* page = new QVBoxLayout(m_content);
    // Paired with the stretch at the end of the layout: spare height is split equally, which keeps
    // the page centred vertically.
    page->addStretch(1);

    lblTitle = new QLabel(m_content);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setWordWrap(true);
    QPalette heading = lblTitle->palette();
    heading.setColor(QPalette::WindowText, Heading);
    lblTitle->setPalette(heading);
    Translated::SetText(lblTitle, TrText("StartPage", "Why does a hot-air balloon rise and drift?"));
    page->addWidget(lblTitle);
    // The layout owns the spacer; the pointer is kept so that ApplySize can give it its height,
    // which is zero until then.
    page->addItem(m_gaps[0] = new QSpacerItem(0, 0));

    auto* entries = new QHBoxLayout;
    m_entries = entries;
    entries->addStretch(1);
    m_views = new QButtonGroup(this);
    for (const StartEntries::Entry& e : StartEntries::Views()) {
        auto* b = new StartEntryButton(e.picture, m_content);
        b->setObjectName(Toolkit::IndexedName("cmdView", int(e.view)));
        // The view's number becomes the button's id, so idClicked hands cmdView_Click the number
        // that ViewChosen must carry. The order of Views() decides only the place from left to
        // right, as `cmdView` is indexed by the view too.
        m_views->addButton(b, int(e.view));
        cmdView[size_t(e.view)] = b;
        entries->addWidget(b);
    }
    entries->addStretch(1);
    page->addLayout(entries);
    page->addItem(m_gaps[1] = new QSpacerItem(0, 0));
    connect(m_views, &QButtonGroup::idClicked, this, &StartPage::cmdView_Click);

    auto* guide = new QHBoxLayout;
    guide->addStretch(1);
    cmdWhereToStart = new QPushButton(m_content);
    cmdWhereToStart->setObjectName(QStringLiteral("cmdWhereToStart"));
    Translated::SetText(cmdWhereToStart, TrText("StartPage", "Where to start"));
    Translated::SetToolTip(cmdWhereToStart, TrText("StartPage", "Opens the user guide at its first page"));
    // Enter presses it as Space does.
    cmdWhereToStart->setAutoDefault(true);
    connect(cmdWhereToStart, &QPushButton::clicked, this, &StartPage::cmdWhereToStart_Click);
    guide->addWidget(cmdWhereToStart);
    guide->addStretch(1);
    page->addLayout(guide);
    page->addItem(m_gaps[2] = new QSpacerItem(0, 0));

    auto* languages = new QHBoxLayout;
    languages->addStretch(1);
    fraLanguage = new QGroupBox(m_content);
    fraLanguage->setObjectName(QStringLiteral("fraLanguage"));
    Translated::SetText(fraLanguage, TrText("MDIMain", "&Language"));
    auto* choices = new QHBoxLayout(fraLanguage);
    m_languages = new QButtonGroup(this);
    for (int i = 0; i < ProgramLanguage::Count; ++i) {
        auto* o = new QRadioButton(fraLanguage);
        o->setObjectName(Toolkit::IndexedName("optLanguage", i));
        // The languages' own names, the same in every language.
        o->setText(ProgramLanguage::Caption(ProgramLanguage::Language(i)));
        m_languages->addButton(o, i);
        optLanguage[size_t(i)] = o;
        choices->addWidget(o);
    }
    // idClicked answers a user's click only, so the setChecked in ShowLanguage does not send
    // LanguageChosen back to the main window.
    connect(m_languages, &QButtonGroup::idClicked, this, &StartPage::optLanguage_Click);
    languages->addWidget(fraLanguage);
    languages->addStretch(1);
    page->addLayout(languages);
    page->addStretch(1);

    setWidget(m_content);
    connect(&OptionChoices::instance(), &OptionChoices::sizeChanged, this, &StartPage::ApplySize);
    // Must follow the creation of all controls, which these two calls use without a null test. The
    // cards still have no text during ApplySize; ShowLanguage fills them in and measures again,
    // which gives the final widths.
    ApplySize();
    ShowLanguage();
    // The controls lie inside the scrolled part.
    Toolkit::ApplyAccessibility(m_content);
}

void StartPage::cmdView_Click(int Index) { emit ViewChosen(Index); }

void StartPage::cmdWhereToStart_Click() { emit GuideChosen(); }

void StartPage::optLanguage_Click(int Index) { emit LanguageChosen(Index); }

void StartPage::ApplySize()
{
    QFont heading = lblTitle->font();
    heading.setBold(true);
    Toolkit::SetFontPoints(lblTitle, heading, TitlePoints);
    const int edge = Toolkit::PixelsX(Edge);
    m_content->layout()->setContentsMargins(edge, edge, edge, edge);
    // Without this the style's default spacing would be added to the three spacers, and the gaps
    // would no longer be the ones set below.
    m_content->layout()->setSpacing(0);
    m_entries->setSpacing(Toolkit::PixelsX(BetweenEntries));
    const double gaps[3] = {AfterTitle, BeforeGuide, BeforeLanguage};
    // A spacer already in a layout takes its new size only after the layout is invalidated, which
    // SizeEntries does at the end.
    for (int i = 0; i < 3; ++i)
        m_gaps[size_t(i)]->changeSize(0, Toolkit::PixelsY(gaps[i]), QSizePolicy::Minimum, QSizePolicy::Fixed);
    QFont guide = cmdWhereToStart->font();
    guide.setBold(true);
    Toolkit::SetFontPoints(cmdWhereToStart, guide, GuidePoints);
    SizeEntries();
}

void StartPage::SizeEntries()
{
    // The three cards as wide as the widest.
    int widest = 0;
    for (StartEntryButton* b : cmdView) {
        b->setMinimumWidth(0);
        widest = std::max(widest, b->sizeHint().width());
    }
    // A second pass, as the widest is known only after all are measured: hints of 220, 260 and 240
    // make each card at least 260 wide.
    for (StartEntryButton* b : cmdView)
        b->setMinimumWidth(widest);
    // The button keeps its designed width unless a translation needs more. At 15 twips to a pixel
    // the design gives 180 and the allowance around the words 40, so words of 100 leave it at 180
    // while words of 150 widen it to 190.
    const int words = cmdWhereToStart->fontMetrics().horizontalAdvance(cmdWhereToStart->text());
    cmdWhereToStart->setMinimumSize(std::max(Toolkit::PixelsX(GuideWidth), words + Toolkit::PixelsX(600)),
                                    Toolkit::PixelsY(GuideHeight));
    // Drops the cached sizes, so that the new minimum widths and the spacers changed in ApplySize
    // take effect.
    m_content->layout()->invalidate();
}

void StartPage::ShowLanguage()
{
    // Set here rather than kept for renewal: the cards' widths follow from both texts.
    for (const StartEntries::Entry& e : StartEntries::Views()) {
        // The name is looked up in the main window's translation context and the line in the
        // page's own; text filed under another context would stay untranslated.
        cmdView[size_t(e.view)]->setText(QCoreApplication::translate("MDIMain", e.title));
        cmdView[size_t(e.view)]->setLine(QCoreApplication::translate("StartPage", e.line));
    }
    optLanguage[size_t(ProgramLanguage::Current())]->setChecked(true);
    // Its own change of language may come after this one.
    Translated::Renew(cmdWhereToStart);
    // Comes last because it measures the cards' new texts and the guide button's renewed one.
    SizeEntries();
}

void StartPage::changeEvent(QEvent* e)
{
    // Qt sends LanguageChange when a translator is installed or removed, so the page needs no call
    // from the main window to follow the language.
    QScrollArea::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        ShowLanguage();
}

void StartPage::showEvent(QShowEvent* e)
{
    // Runs at each showing, not just the first, so the focus starts on the first card again
    // whenever the page comes back.
    QScrollArea::showEvent(e);
    // The book first: Enter opens it.
    cmdView[0]->setFocus(Qt::OtherFocusReason);
}
