// The exercise window driven with QTest clicks on its diagram: a right construction scores full marks,
// each kind of wrong click shows its hint in red and makes no progress, hints and "do the next step",
// undo and redo, and the window's texts in both languages.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QUndoStack>

#include "exercisewindowfixture.h"
#include "exercisewindowtexts.h"

using namespace zorvek;
using namespace zorvek::exercise;

namespace {

// Index of the step across that ends stage k, and of the step down from stage k.
int AcrossIndex(int k) {
    return 5 + 2 * (k - 1);
}
int DownIndex(int k) {
    return 6 + 2 * (k - 1);
}

const QColor kWrongRed(220, 0, 0);

} // namespace

TEST_F(ExerciseWindowTest, ARightConstructionScoresFullMarks) {
    ClickRightUpTo(static_cast<int>(C().steps.size()));
    EXPECT_TRUE(w->Progress().Complete());
    const Score s = w->Progress().CurrentScore();
    EXPECT_EQ(s.firstTry, 20);
    EXPECT_EQ(s.Percent(), 100);
    EXPECT_EQ(s.hints + s.shown + s.wrongClicks, 0);
    EXPECT_EQ(Feedback().toStdString(), CompletionText(w->CurrentExercise(), s, "ENG", "."));
    EXPECT_TRUE(Feedback().contains("8 whole stages); optimal feed stage: 5")) << Feedback().toStdString();
    EXPECT_TRUE(Feedback().contains("(100 %)"));
    EXPECT_FALSE(w->BtnHint->isEnabled());
    EXPECT_FALSE(w->BtnNext->isEnabled());
    // The drawing is complete down to the drop below the last stage.
    const Point drop = C().finalPoint, last = Target(static_cast<int>(C().steps.size()) - 1);
    EXPECT_TRUE(ColourNear({drop.x, (drop.y + last.y) / 2}, QColor(200, 160, 0)));
    // A click after the end changes nothing.
    Click({0.5, 0.2});
    EXPECT_EQ(w->Progress().CurrentScore().wrongClicks, 0);
}

TEST_F(ExerciseWindowTest, FinishingSaysSoOnceAndLeavesTheStudentFieldAlone) {
    w->TextStudent->setText("Ana");
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ClickRightUpTo(static_cast<int>(C().steps.size()) - 2);
    // The last steps done by the program: the button that had the focus is disabled at the end.
    QTest::mouseClick(w->BtnNext, Qt::LeftButton);
    QTest::mouseClick(w->BtnNext, Qt::LeftButton);
    ASSERT_TRUE(w->Progress().Complete());
    EXPECT_NE(QApplication::focusWidget(), w->TextStudent);
    EXPECT_EQ(w->TextStudent->selectedText(), "");
    EXPECT_EQ(QApplication::focusWidget(), w->Tabs->tabBar());
    // "Construction complete." stands in the step line, not again in the feedback under it.
    EXPECT_EQ(w->LblStep->text(), "Construction complete.");
    EXPECT_FALSE(Feedback().contains("complete")) << Feedback().toStdString();
    EXPECT_TRUE(Feedback().startsWith("7.55 theoretical stages")) << Feedback().toStdString();
}

TEST_F(ExerciseWindowTest, TheDiagramKeepsOneScaleOnBothAxes) {
    for (const QSize size : {QSize(1000, 700), QSize(1400, 640), QSize(820, 900)}) {
        w->resize(size);
        QCoreApplication::processEvents();
        const PlotBox box = w->Diagram->Box();
        ASSERT_NE(w->Diagram->width(), w->Diagram->height());
        EXPECT_NEAR(box.f, box.K, 1e-9) << size.width() << "x" << size.height();
        // A unit across is as long as a unit up: the diagonal at 45 degrees.
        const QPointF o = w->Diagram->PixelOf({0, 0}), one = w->Diagram->PixelOf({1, 1});
        EXPECT_NEAR(one.x() - o.x(), o.y() - one.y(), 1e-9);
        // Clicks land where the points are drawn.
        const Point back = w->Diagram->CompositionAt(w->Diagram->PixelOf({0.3, 0.7}));
        EXPECT_NEAR(back.x, 0.3, 1e-12);
        EXPECT_NEAR(back.y, 0.7, 1e-12);
    }
}

TEST_F(ExerciseWindowTest, EachKindOfWrongClickGivesItsHintAndNoProgress) {
    const Point down4 = Target(DownIndex(4)), down5 = Target(DownIndex(5)), across1 = Target(AcrossIndex(1)),
                down1 = Target(DownIndex(1));
    struct Case {
        int step;
        Point click;
        Verdict verdict;
    };
    const Case cases[] = {
        {0, {0.85, 0.75}, Verdict::NotOnDiagonal},
        {0, {0.46, 0.46}, Verdict::OtherStreamPoint},
        {0, {0.65, 0.65}, Verdict::StreamPointMisplaced},
        {3, {0.40, 0.60}, Verdict::QLineOffLine},
        {3, {0.55, 0.37}, Verdict::QLineWrongWay},
        {3, {0.45, 0.47}, Verdict::QLineTooClose},
        {4, {0.2, 0.3625}, Verdict::InterceptOffAxis},
        {4, {0, 0.32}, Verdict::InterceptWrong},
        {AcrossIndex(1), {across1.x + 0.06, across1.y}, Verdict::NotOnCurve},
        {AcrossIndex(1), {across1.x, across1.y - 0.06}, Verdict::NotHorizontal},
        {DownIndex(1), {down1.x - 0.05, down1.y}, Verdict::NotVertical},
        {DownIndex(1), {down1.x, down1.y - 0.08}, Verdict::NotOnOperatingLine},
        {DownIndex(4), {down4.x, C().mS * down4.x + C().bS}, Verdict::SwitchedTooEarly},
        {DownIndex(5), {down5.x, C().mE * down5.x + C().bE}, Verdict::SwitchedTooLate},
        {0, {1.3, 1.1}, Verdict::OutsideDiagram},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.verdict));
        w->StartExercise(exercise_test::StartupExercise());
        ClickRightUpTo(k.step);
        // At this window size the tolerance is well below the mistakes of the table.
        ASSERT_LT(w->Diagram->Tolerance(), 0.02);
        Click(k.click);
        EXPECT_EQ(w->Progress().Next(), k.step);
        ClickCheck expected;
        expected.verdict = k.verdict;
        expected.other = StepKind::Feed;
        EXPECT_EQ(Feedback().toStdString(), VerdictText(expected, C(), k.step, "ENG"));
        EXPECT_TRUE(w->LblFeedback->styleSheet().contains("200, 0, 0"));
        if (k.verdict != Verdict::OutsideDiagram) {
            EXPECT_TRUE(ColourNear(k.click, kWrongRed));
        }
        // The right click after it is taken, but the step no longer counts as right at the first try.
        Click(Target(k.step));
        EXPECT_EQ(w->Progress().Next(), k.step + 1);
        EXPECT_FALSE(w->Progress().Record(k.step).Clean());
        EXPECT_FALSE(ColourNear(k.click, kWrongRed));
    }
}

TEST_F(ExerciseWindowTest, HintAndDoTheNextStep) {
    ClickRightUpTo(DownIndex(5));
    QTest::mouseClick(w->BtnHint, Qt::LeftButton);
    EXPECT_EQ(Feedback().toStdString(), StepHint(C(), DownIndex(5), w->CurrentExercise(), "ENG", "."));
    EXPECT_TRUE(Feedback().contains("optimal feed stage"));
    EXPECT_EQ(w->Progress().Next(), DownIndex(5)); // a hint does not do the step
    Click(Target(DownIndex(5)));
    EXPECT_FALSE(w->Progress().Record(DownIndex(5)).Clean());
    EXPECT_EQ(Feedback(), "Right: stage 5 is the feed stage.");

    QTest::mouseClick(w->BtnNext, Qt::LeftButton);
    EXPECT_EQ(w->Progress().Next(), DownIndex(5) + 2);
    EXPECT_TRUE(w->Progress().Record(DownIndex(5) + 1).shown);
    EXPECT_TRUE(ColourNear(Target(DownIndex(5) + 1), QColor(200, 160, 0)));
    const Score s = w->Progress().CurrentScore();
    EXPECT_EQ(s.hints, 1);
    EXPECT_EQ(s.shown, 1);
    EXPECT_EQ(w->LblScore->text().toStdString(), ProgressLine(s, "ENG"));
    ClickRightUpTo(static_cast<int>(C().steps.size()));
    EXPECT_EQ(w->Progress().CurrentScore().Percent(), 90); // 18 of 20
}

TEST_F(ExerciseWindowTest, UndoAndRedoTakeStepsBackAndForth) {
    ClickRightUpTo(3);
    EXPECT_EQ(w->mnu_Edicion_UNDO->text(), "&Undo feed point");
    EXPECT_FALSE(w->mnu_Edicion_REDO->isEnabled());
    Click({0.3, 0.1}); // wrong: the q-line
    w->mnu_Edicion_UNDO->trigger();
    EXPECT_EQ(w->Progress().Next(), 2);
    EXPECT_FALSE(ColourNear({0.3, 0.1}, kWrongRed)); // the wrong mark goes with the undo
    EXPECT_EQ(w->mnu_Edicion_REDO->text(), "&Redo feed point");
    w->mnu_Edicion_REDO->trigger();
    EXPECT_EQ(w->Progress().Next(), 3);
    // The keyboard, as everywhere: Ctrl+Y and Ctrl+Shift+Z redo whatever the desktop's own redo key.
    EXPECT_EQ(w->mnu_Edicion_REDO->shortcuts(),
              QList<QKeySequence>(
                  {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    w->Diagram->setFocus();
    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->Progress().Next(), 2);
    QTest::keyClick(w.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w->Progress().Next(), 3);
    // The step done by the program is undone like the others; its record stays.
    QTest::mouseClick(w->BtnNext, Qt::LeftButton);
    w->UndoStack->undo();
    EXPECT_EQ(w->Progress().Next(), 3);
    Click(Target(3));
    EXPECT_TRUE(w->Progress().Record(3).shown);
    EXPECT_EQ(w->Progress().CurrentScore().firstTry, 3);
    // A new exercise starts a new history.
    w->StartExercise(exercise_test::StartupExercise());
    EXPECT_FALSE(w->mnu_Edicion_UNDO->isEnabled());
}

TEST_F(ExerciseWindowTest, SpeaksBothLanguagesWithEitherDecimalSymbol) {
    ClickRightUpTo(3);
    Click({0.40, 0.60}); // off the q-line
    appState().UiLanguage = "ESP";
    appState().DecimalSymbol = ",";
    w->AjustaIDIOMA();
    EXPECT_EQ(w->BtnHint->text(), "Pista");
    EXPECT_EQ(w->BtnNext->text(), "Hacer el paso");
    EXPECT_EQ(w->Tabs->tabText(1), "Preguntas");
    EXPECT_EQ(w->mnu_Ejercicio->title(), "&Ejercicio");
    EXPECT_EQ(w->windowTitle(), ExerciseWindowText(WindowText::ExerciseTitle));
    EXPECT_TRUE(w->LblStatement->text().contains("zF = 0,46"));
    EXPECT_TRUE(w->LblStep->text().startsWith("Paso 4 de 20: trace la recta q"));
    // The hint already shown is said again in the new language.
    ClickCheck offLine;
    offLine.verdict = Verdict::QLineOffLine;
    EXPECT_EQ(Feedback().toStdString(), VerdictText(offLine, C(), 3, "ESP"));
    QTest::mouseClick(w->BtnHint, Qt::LeftButton);
    EXPECT_TRUE(Feedback().contains("-1; sígala")) << Feedback().toStdString();
    EXPECT_EQ(w->mnu_Edicion_UNDO->text(), "&Deshacer punto de la alimentación");
    EXPECT_EQ(w->ComboLevel->currentText(), "Básico");
    // The pointer's read-out follows the decimal symbol.
    QTest::mouseMove(w->Diagram, w->Diagram->PixelOf({0.5, 0.25}).toPoint());
    EXPECT_TRUE(w->Diagram->LblCOOR->isVisible());
    EXPECT_TRUE(w->Diagram->LblCOOR->text().startsWith("x = 0,50"))
        << w->Diagram->LblCOOR->text().toStdString();
}

TEST_F(ExerciseWindowTest, CodesStartTheirExercises) {
    w->TextCode->setText("2-XX");
    QTest::keyClick(w->TextCode, Qt::Key_Return);
    EXPECT_TRUE(w->LblError->isVisible());
    EXPECT_EQ(w->LblError->text().toStdString(), BadCodeMessage("2-XX", "ENG"));
    // A code of the right form with one character mistyped: its check character does not match.
    std::string code = CodeText({Level::Intermediate, 7654321});
    code[3] = code[3] == '7' ? '8' : '7';
    w->TextCode->setText(QString::fromStdString(code));
    QTest::keyClick(w->TextCode, Qt::Key_Return);
    EXPECT_TRUE(w->LblError->text().contains("its check character (the last one) does not match"))
        << w->LblError->text().toStdString();
    appState().UiLanguage = "ESP";
    QTest::keyClick(w->TextCode, Qt::Key_Return);
    EXPECT_TRUE(w->LblError->text().contains("su carácter de control (el último) no concuerda"))
        << w->LblError->text().toStdString();
    appState().UiLanguage = "ENG";
    // A later kind's code is said to be for sheets and quizzes; the exercise shown stays.
    const std::string shown = CodeText(w->CurrentExercise().code);
    w->TextCode->setText(QString::fromStdString(CodeText({Level::Basic, 5, Kind::Batch})));
    QTest::keyClick(w->TextCode, Qt::Key_Return);
    EXPECT_EQ(w->LblError->text().toStdString(),
              KindNotInWindowMessage({Level::Basic, 5, Kind::Batch}, "ENG"));
    EXPECT_EQ(CodeText(w->CurrentExercise().code), shown);
    // A code typed in lower case, with blanks.
    w->TextCode->setText(" 2-0007qf1 ");
    QTest::keyClick(w->TextCode, Qt::Key_Return);
    EXPECT_FALSE(w->LblError->isVisible());
    EXPECT_EQ(w->TextCode->text(), "2-0007QF1");
    const GenerateResult expected = ExerciseGenerator().Generate(*ParseCode("2-0007QF1"));
    EXPECT_EQ(w->CurrentExercise().texts.zF, expected.exercise.texts.zF);
    EXPECT_EQ(w->CurrentExercise().texts.R, expected.exercise.texts.R);
    EXPECT_EQ(w->ComboLevel->currentIndex(), 1);
    EXPECT_EQ(w->LblStatement->text().toStdString(), StatementText(expected.exercise, "ENG", "."));
    EXPECT_EQ(w->Progress().Next(), 0);
    // "New" draws another exercise of the level chosen.
    w->ComboLevel->setCurrentIndex(0);
    QTest::mouseClick(w->BtnNew, Qt::LeftButton);
    EXPECT_EQ(w->CurrentExercise().code.level, Level::Basic);
    EXPECT_EQ(w->TextCode->text().toStdString(), CodeText(w->CurrentExercise().code));
}

TEST(ExerciseSceneColours, TheCoresLighterColourIsTheDesktops) {
    // The drawing core lightens without Qt; the diagram's pixels stay those of QColor::lighter for
    // every colour (a sweep of the cube with its corners, greys and the diagram's own) and factor.
    std::vector<Colour> colours = {{200, 0, 0},     {96, 96, 240},   {0, 160, 0},
                                   {200, 160, 0},   {255, 255, 255}, {0, 0, 0},
                                   {128, 128, 128}, {255, 0, 255},   {1, 2, 3}};
    for (int r = 0; r < 256; r += 17)
        for (int g = 3; g < 256; g += 21)
            for (int b = 7; b < 256; b += 25) colours.push_back({r, g, b});
    for (const Colour& c : colours)
        for (int factor : {100, 101, 120, 150, 200, 300}) {
            const QColor q = QColor(c.r, c.g, c.b).lighter(factor);
            const Colour mine = Lighter(c, factor);
            ASSERT_EQ(mine, Colour(q.red(), q.green(), q.blue()))
                << c.Name() << " x " << factor << ": " << mine.Name() << " against "
                << q.name().toStdString();
        }
}
