// The program's windows in English and in Greek: every text they ask for has a translation,
// none bypasses the translation, and switching while the laboratory, the gas and the clip run
// changes every open window's texts at once, keeps them running, and comes back to exactly the
// texts as designed.
#include "app/about/frmIdentify.h"
#include "core/introduction/CollisionLab.h"
#include "core/shell/SafeFile.h"
#include "app/introduction/frmCollisionOptions.h"
#include "app/introduction/frmIntroduction.h"
#include "app/macroview/MediaClip.h"
#include "app/macroview/frmMacroView.h"
#include "app/microview/frmLGOptions.h"
#include "app/microview/frmMicroView.h"
#include "core/shell/FileCheck.h"
#include "app/shell/ProgramMessages.h"
#include "app/surface/OptionsRows.h"
#include "app/shell/MDIMain.h"
#include "core/shell/ProgramLanguage.h"
#include "app/surface/StatusLine.h"
#include "app/shell/Views.h"
#include "app/surface/MessageBox.h"
#include "app/surface/Toolkit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMediaPlayer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <map>
#include <memory>
#include <set>

namespace {

// Installed before the program's translators, so asked only when none of them has an answer:
// every text it hears of is one the language lacks.
class MissingTexts : public QTranslator {
public:
    // Notes the text and then answers with a null string, which tells Qt that there is no
    // translation here, so the source text is shown.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QString c = QString::fromUtf8(context);
        // Qt's own classes ask in their own names; the program's texts are ours alone.
        const bool qts = c.size() > 1 && c[0] == QLatin1Char('Q') && c[1].isUpper();
        // As designed, the source texts are themselves the right ones, so nothing is noted. A
        // context such as "QFileDialog", with Q and a second capital, belongs to Qt and is passed
        // over.
        if (ProgramLanguage::Current() != ProgramLanguage::AsDesigned && !qts && source && *source)
            missing.insert(c + QStringLiteral(": \"") + QString::fromUtf8(source) + QLatin1Char('"'));
        return QString();
    }
    // A QTranslator that has loaded no file calls itself empty. This one does its work without a
    // file, so it must say otherwise.
    bool isEmpty() const override { return false; }
    // Mutable because translate() is const in the base class. The set holds a text once, however
    // often it is asked for, and keeps the report sorted.
    mutable std::set<QString> missing;
};

// Words that stay as they are in every language: names, file kinds, keys.
const QStringList KeptWords{"Phyludo", "Nimbulo", "Nimbulon", "PNG", "CSV", "PDF", "Home", "End", "VOZ"};
// Three Latin letters in a row count as a word: "Save" is caught, while short symbols such as "Fx"
// or "dt" pass.
const QRegularExpression LatinWord(QStringLiteral("[A-Za-z]{3,}"));

// Everything a person reads on a widget or an action, each with where it is.
void textsOf(QObject* o, const QString& where, std::map<QString, QString>& out)
{
    // Empty texts are left out, so the map holds only what can be read, and a text that disappears
    // shows up as a missing key.
    const auto add = [&](const char* what, const QString& text) {
        if (!text.isEmpty())
            out[where + QLatin1Char('.') + QLatin1String(what)] = text;
    };
    if (auto* w = qobject_cast<QWidget*>(o)) {
        add("toolTip", w->toolTip());
        // Other widgets can carry a window title that nobody sees; only real windows and the
        // subwindows of the main window show theirs.
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w))
            add("title", w->windowTitle());
        if (auto* l = qobject_cast<QLabel*>(w))
            add("text", l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            add("text", b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            add("text", g->title());
        else if (auto* m = qobject_cast<QMenu*>(w))
            add("text", m->title());
        // Actions are no widgets and are reached through the widget that holds them. They are
        // keyed by object name, so two of the same name on one widget share a key and the later
        // one stays.
        for (QAction* a : w->actions()) {
            const QString name = where + QLatin1Char('/') + a->objectName();
            if (!a->text().isEmpty())
                out[name + QStringLiteral(".text")] = a->text();
        }
    }
}

std::map<QString, QString> allTexts()
{
    // Maps the place of each text to the text itself. Two such maps, taken before and after a
    // switch, can then be compared place by place.
    std::map<QString, QString> out;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        // findChildren() does not include the window itself, so it is put in front for its own
        // title.
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* w : widgets) {
            // Leaves out what is hidden inside its window, since nobody can read it at this
            // moment.
            if (!w->isVisibleTo(top) && w != top)
                continue;
            QString where;
            // Builds the key from the widget up to its outermost parent, each step put in front as
            // "/name<Class>". The slash and the "<" around a name are what the pattern in
            // movesOnItsOwn() relies on.
            for (QObject* p = w; p; p = p->parent())
                where.prepend(QLatin1Char('/') + p->objectName() + QLatin1Char('<')
                              + QLatin1String(p->metaObject()->className()) + QLatin1Char('>'));
            textsOf(w, where, out);
        }
    }
    return out;
}

// Texts that change by themselves as things run, or that the book sets.
bool movesOnItsOwn(const QString& where)
{
    // The slash and the "<" make the whole name match, so a longer name that starts with "lblMass"
    // is not taken for it. The match may be anywhere on the path, so everything inside fraDraw is
    // covered too.
    static const QRegularExpression moving(QStringLiteral(
        "/(lblCurrentFx\\(\\d\\)|lblMeanFx\\(\\d\\)|lblCurrentFy|lblMeanFy|lblFxMeanTotal|lblFyMeanTotal|lblReplayTime|lblTime|"
        "lblStatusLine|lblInfo|lblMass|lblRadius|lblTemp|lbldt|lblNoOfMolecules\\(\\d\\)|fraDraw)<"));
    return where.contains(moving);
}

} // namespace

// Finds untranslated texts in two ways. m_missing hears of each text that was asked for and not
// found, so openEverything(), askForRefusals() and hoverEverything() exist to make the program ask
// for as many as they can. allTexts() reads what the widgets really show, which also reveals texts
// that never asked. The translator serves all the tests, while the main window and the dialogs are
// made anew for each.
class tst_LanguageSwitch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void switchingWhileEverythingRuns();
    void refusedClipSaysWhyInTheLanguageShown();

private:
    void openEverything();
    void askForRefusals();
    void hoverEverything();
    frmIntroduction* introduction() const { return qobject_cast<frmIntroduction*>(m_main->view(0)); }
    frmMacroView* macro() const { return qobject_cast<frmMacroView*>(m_main->view(1)); }
    frmMicroView* micro() const { return qobject_cast<frmMicroView*>(m_main->view(2)); }
    static QPushButton* button(QWidget* w, int i)
    {
        return w->findChild<QPushButton*>(Toolkit::IndexedName("cmdCommand", i));
    }
    // Goes through the menu's handler, as a person would, and checks that the language really
    // changed. A failed check leaves this helper only.
    void choose(ProgramLanguage::Language language)
    {
        m_main->mnuOptionsLanguageItem_Click(language);
        QCOMPARE(ProgramLanguage::Current(), language);
    }

    MissingTexts m_missing;
    // Becomes null by itself when the window is deleted, so no test is left with a dangling
    // pointer.
    QPointer<MDIMain> m_main;
    // The dialogs have no parent, so they are owned here. Their order matters: hoverEverything()
    // expects frmCollisionOptions at index 0.
    std::vector<std::unique_ptr<QWidget>> m_dialogs;
};

void tst_LanguageSwitch::initTestCase()
{
    Toolkit::ApplyProgramFont();
    RegisterViews();
    // Qt asks the translator installed last before the others. This one goes in before any
    // language is chosen, and so comes last in line.
    QCoreApplication::installTranslator(&m_missing);
    // The questions asked by askForRefusals() are answered at once, so they ask for their texts
    // without waiting for a click.
    SetMsgBoxResponder([](const MsgRequest&) { return MsgResult::OK; });
}

void tst_LanguageSwitch::init()
{
    // Each test starts from the designed texts, whatever language the one before it ended in.
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned));
    // The translator outlives the tests, so its findings are cleared, or a text missing in one
    // language would be reported for the next.
    m_missing.missing.clear();
    m_main = new MDIMain;
    m_main->resize(1400, 1000);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void tst_LanguageSwitch::cleanup()
{
    // The gas may still be running, so its timer is stopped before the windows are taken down. A
    // test that never opened the view has nothing to stop.
    if (frmMicroView* m = micro())
        m->SimulationTimer()->stop();
    m_dialogs.clear();
    delete m_main;
    // Objects given to deleteLater() are destroyed now, so that no widget of this test is still
    // around when the next one collects its texts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned);
}

void tst_LanguageSwitch::openEverything()
{
    for (int i = 0; i < MDIMain::ViewCount; ++i)
        m_main->mnuContentsItem_Click(i);
    QVERIFY(introduction() && macro() && micro());
    // A laboratory page, run to its end: the results table has both sets.
    frmIntroduction* intro = introduction();
    // Types unit 3 and page 2 as a person would. Ctrl+A selects the old number first, so that the
    // digit replaces it and is not added to it.
    for (const char* name : {"txtUnit", "txtPage"}) {
        auto* box = intro->findChild<QWidget*>(QLatin1String(name));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QLatin1String(name) == QLatin1String("txtUnit") ? "3" : "2");
    }
    QTest::mouseClick(button(intro, 6), Qt::LeftButton);
    // Confirms that the button led to the laboratory page; without it, the next click would not
    // start a run.
    QCOMPARE(intro->PageNo(), int16_t(2));
    QTest::mouseClick(button(intro, 5), Qt::LeftButton);
    // The timer's handler is called directly, so the run ends quickly. The limit of 2000 ticks
    // makes a run that never ends fail below.
    for (int i = 0; i < 2000 && !intro->RunFinished(); ++i)
        intro->Timer1_Timer();
    QVERIFY(intro->RunFinished());
    // The gas, a few ticks so the forces have their texts.
    QTest::mouseClick(button(micro(), 1), Qt::LeftButton);
    // Twenty ticks by hand, and then a short wait in which the event loop can deliver what they
    // left pending.
    for (int i = 0; i < 20; ++i)
        micro()->SimulationTimer_Timer();
    QTest::qWait(300);
    // The dialogs, shown beside (not modal here, so the test goes on).
    m_dialogs.emplace_back(new frmCollisionOptions(RGB(0, 0, 0)));
    m_dialogs.emplace_back(new frmLGOptions);
    m_dialogs.emplace_back(new frmIdentify);
    for (auto& d : m_dialogs) {
        // Must be set before show(): a modal dialog would block input to the main window, which
        // the test still has to hover over.
        d->setWindowModality(Qt::NonModal);
        d->show();
    }
}

// Makes the program ask for texts that seldom appear. The refusal codes are flags joined with |,
// because combined refusals have their own wording. An empty prompt is accepted only on page 2 for
// codes with EqualVy.
void tst_LanguageSwitch::askForRefusals()
{
    // Every refusal of a set-up, on both pages.
    for (int16_t page : {int16_t(1), int16_t(2)})
        for (int16_t code :
             {CollisionLab::MasslessBody1 | CollisionLab::MasslessBody2 | CollisionLab::SizelessBody1
                  | CollisionLab::SizelessBody2,
              int(CollisionLab::MovingApart), int(CollisionLab::Overlapping), int(CollisionLab::EqualVx),
              CollisionLab::Overlapping | CollisionLab::EqualVx, int(CollisionLab::EqualVy),
              CollisionLab::Overlapping | CollisionLab::EqualVy, CollisionLab::EqualVx | CollisionLab::EqualVy,
              CollisionLab::Overlapping | CollisionLab::EqualVx | CollisionLab::EqualVy, int(CollisionLab::NeverMeet)})
            QVERIFY(!CollisionLab::ResultPrompt(code, page).isEmpty() || (page == 2 && (code & CollisionLab::EqualVy)));
    // Files that cannot be read or written, and the two questions of the main window.
    QTemporaryDir dir;
    // Three ways to fail: a file that is not there, a folder where a file to read is expected, and
    // a folder as the target of a write. Each has to give a reason in words.
    QVERIFY(!FileCheck::ProblemOf(dir.filePath(QStringLiteral("missing"))).isEmpty());
    QVERIFY(!FileCheck::ProblemOf(dir.path()).isEmpty());
    QVERIFY(!SafeFile::WriteText(dir.path(), QStringLiteral("x")).isEmpty());
    // These are called for their texts alone; the responder from initTestCase() has already taken
    // care of the answers.
    ConfirmExit();
    ShowNotImplemented();
    for (int16_t i = 0; i < 3; ++i)
        ShowOptionsButtonHint(i);
}

void tst_LanguageSwitch::hoverEverything()
{
    // Every hint on the status line comes from a pointer over a control.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        // The search also finds widgets in child windows of this one. They are passed over here,
        // since they belong to a different window.
        for (QWidget* w : top->findChildren<QWidget*>())
            if (w->isVisible() && w->window() == top) {
                QTest::mouseMove(w, QPoint(w->width() / 2, w->height() / 2));
                // The move is handled before the next one, so each control has the chance to put
                // its hint on the status line.
                QCoreApplication::processEvents();
            }
    }
    // The hints of the twelve unit labels are asked for by calling the handler directly, not by
    // moving the pointer.
    for (int i = 0; i < 12; ++i)
        qobject_cast<frmCollisionOptions*>(m_dialogs[0].get())->lblUnits_MouseMove(i);
}

void tst_LanguageSwitch::everyTextTranslated_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(ProgramLanguage::English);
    QTest::newRow("Greek") << int(ProgramLanguage::Greek);
}

void tst_LanguageSwitch::everyTextTranslated()
{
    QFETCH(int, language);
    // The language is chosen before anything is opened, so that the texts set while a window is
    // built are asked for in that language too.
    choose(ProgramLanguage::Language(language));
    openEverything();
    askForRefusals();
    hoverEverything();
    // The menus, opened: their items are translated as they show.
    for (QAction* top : m_main->menuBar()->actions())
        if (QMenu* m = top->menu()) {
            // popup() returns at once, unlike exec(), so the menu can be shown, given its events
            // and hidden again in a loop.
            m->popup(QPoint(0, 0));
            QCoreApplication::processEvents();
            m->hide();
        }
    // Checked after all the steps above, so one failure lists every missing text with its context.
    QStringList missing(m_missing.missing.begin(), m_missing.missing.end());
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("untranslated:\n") + missing.join(QLatin1Char('\n'))));
    // The languages keep their own names; "As designed" is said in the language in use.
    QStringList languages;
    // Reads the language menu in its own order, which the expected list must follow.
    for (QAction* a : m_main->findChild<QMenu*>(QStringLiteral("mnuOptionsLanguage"))->actions())
        languages << a->text();
    QCOMPARE(languages, (QStringList{language == ProgramLanguage::Greek ? "Όπως σχεδιάστηκε" : "As designed", "English",
                                     "Ελληνικά"}));

    // The check below takes Latin letters as the sign of a text left behind, which makes sense
    // only in Greek.
    if (language != ProgramLanguage::Greek)
        return;
    // A text that never asked for a translation shows its English words in Greek.
    QStringList literal;
    for (const auto& [where, text] : allTexts()) {
        // The introduction's text and the labels that change while things run are no fixed texts
        // of the windows, so they are not judged.
        if (where.contains(QStringLiteral("/txtIntro<")) || movesOnItsOwn(where))
            continue;
        QString rest = text;
        // Takes out the names that stay in any language before looking for Latin words. In
        // "Phyludo - Το Νιμπουλόν (Nimbulo)" nothing Latin is left. "Nimbulo" is removed before
        // "Nimbulon", which leaves only an "n", too short to count.
        for (const QString& kept : KeptWords)
            rest.remove(kept);
        if (rest.contains(LatinWord))
            literal << where + QStringLiteral(": \"") + text + QLatin1Char('"');
    }
    QVERIFY2(literal.isEmpty(), qPrintable(QStringLiteral("not translated:\n") + literal.join(QLatin1Char('\n'))));
}

void tst_LanguageSwitch::switchingWhileEverythingRuns()
{
    for (int i = 0; i < MDIMain::ViewCount; ++i)
        m_main->mnuContentsItem_Click(i);
    frmIntroduction* intro = introduction();
    QVERIFY(intro);
    for (const char* name : {"txtUnit", "txtPage"}) {
        auto* box = intro->findChild<QWidget*>(QLatin1String(name));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QLatin1String(name) == QLatin1String("txtUnit") ? "3" : "2");
    }
    QTest::mouseClick(button(intro, 6), Qt::LeftButton);
    // The slowest delay keeps the run going through the switches.
    intro->findChild<QWidget*>(QStringLiteral("HScrSimulationDelay"))->setProperty("value", 5);
    QTest::mouseClick(button(intro, 5), Qt::LeftButton);
    // If the run had not started, the check after the switches that it is still going would mean
    // nothing.
    QCOMPARE(intro->RunState(), Run::Running);
    QTest::mouseClick(button(micro(), 1), Qt::LeftButton);
    QVERIFY(micro()->SimulationTimer()->isActive());
    MediaClip* clip = macro()->findChild<MediaClip*>(QStringLiteral("oleMovie"));
    QVERIFY(clip);
    // Where the clip cannot be played, its checks are left out and the rest of the test still
    // counts.
    const bool clipPlays = !clip->failed();
    if (clipPlays) {
        QTest::mouseClick(button(macro(), 1), Qt::LeftButton);
        QCOMPARE(clip->player()->playbackState(), QMediaPlayer::PlayingState);
    }
    QTest::qWait(50);
    const std::map<QString, QString> designed = allTexts();
    // Guards the comparisons below, which would pass without effect on an empty or nearly empty
    // map.
    QVERIFY2(designed.size() > 80, qPrintable(QString::number(designed.size())));

    // Read before the first switch, so that any later time shows the run went on through the
    // switches.
    const float before = intro->SimulationTime();
    choose(ProgramLanguage::Greek);
    // At once, in every open window.
    QCOMPARE(m_main->findChild<QMenu*>(QStringLiteral("mnuContents"))->title(), QStringLiteral("Περιεχόμενα"));
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Phyludo - Το Νιμπουλόν (Nimbulo)"));
    QCOMPARE(intro->windowTitle(), QStringLiteral("Εισαγωγή"));
    // Both the run and the gas are going, so their buttons must show the Greek for pause, not the
    // text of a button at rest.
    QCOMPARE(button(intro, 8)->text(), QStringLiteral("Παύση"));
    QCOMPARE(button(micro(), 1)->text(), QStringLiteral("Παύση"));
    QCOMPARE(button(macro(), 1)->text(), QStringLiteral("Προβολή"));
    QCOMPARE(micro()->findChild<QGroupBox*>(QStringLiteral("fraSpeed"))->title(),
             QStringLiteral("Ταχύτητα προσομοίωσης"));
    QCOMPARE(micro()->parentWidget()->windowTitle(), QStringLiteral("Μικροσκοπική Όψη του αερίου"));
    const std::map<QString, QString> greek = allTexts();
    // Counts the places that exist in both maps with a different text. Numbers and names stay the
    // same, so more than half is asked for and not all: of 81 texts, at least 41.
    int changed = 0;
    for (const auto& [where, text] : designed)
        changed += greek.count(where) && greek.at(where) != text;
    QVERIFY2(changed > int(designed.size() / 2), qPrintable(QString::number(changed)));

    choose(ProgramLanguage::English);
    // The "&" marks the shortcut letter and is part of the button's text.
    QCOMPARE(intro->findChild<QAbstractButton*>(QStringLiteral("cmdSaveData"))->text(), QStringLiteral("Save &data…"));
    choose(ProgramLanguage::AsDesigned);

    // Nothing stopped.
    QCOMPARE(intro->RunState(), Run::Running);
    // Waits for the next tick if it has not come yet; a run that had stopped would never pass the
    // earlier time.
    QTRY_VERIFY(intro->SimulationTime() > before);
    QVERIFY(micro()->SimulationTimer()->isActive());
    if (clipPlays)
        QCOMPARE(clip->player()->playbackState(), QMediaPlayer::PlayingState);
    // Back to the texts as designed, every one of them, in the places as designed.
    const std::map<QString, QString> again = allTexts();
    // Gathers every difference with its place before failing, so one run shows them all. A place
    // that no longer exists is reported as "(gone)".
    QStringList differ;
    for (const auto& [where, text] : designed)
        if (!movesOnItsOwn(where) && (!again.count(where) || again.at(where) != text))
            differ << where + QStringLiteral(": \"") + text + QStringLiteral("\" -> \"")
                          + (again.count(where) ? again.at(where) : QStringLiteral("(gone)")) + QLatin1Char('"');
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
    // The texts alone are not enough: these widgets must also be back at the position and size
    // kept in their own property.
    for (const char* name : {"lblUnit", "cmdSaveData", "cmdSavePicture", "Label1"}) {
        auto* w = intro->findChild<QWidget*>(QLatin1String(name));
        QCOMPARE(w->geometry(), w->property("nimbuloDesignedGeometry").toRect());
    }
    // The switches themselves must not have asked for any text that Greek or English lacks.
    QVERIFY(m_missing.missing.empty());
}

void tst_LanguageSwitch::refusedClipSaysWhyInTheLanguageShown()
{
    // A folder with nothing in it, so the view has no clip to play and must refuse.
    QTemporaryDir empty;
    frmMacroView view(nullptr, empty.path());
    MediaClip* clip = view.findChild<MediaClip*>(QStringLiteral("oleMovie"));
    // The refusal may arrive through the event loop, so it is waited for.
    QTRY_VERIFY(clip->failed());
    QVERIFY(clip->errorText().contains(QStringLiteral("cannot be played")));
    choose(ProgramLanguage::Greek);
    // The reason must follow the language while the refusal stands, not keep the words in which it
    // was first given.
    QTRY_VERIFY(clip->errorText().contains(QStringLiteral("δεν μπορεί να αναπαραχθεί")));
    QVERIFY(clip->failed());
    choose(ProgramLanguage::AsDesigned);
    // Going back must also work from Greek, so the text cannot simply be translated once and kept.
    QTRY_VERIFY(clip->errorText().contains(QStringLiteral("cannot be played")));
}

QTEST_MAIN(tst_LanguageSwitch)
#include "tst_languageswitch.moc"
