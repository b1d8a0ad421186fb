// The exercise window on the start-up case (its construction is the published staircase), English with
// the decimal point, message boxes and file dialogs answered by the test, clicks made with QTest on the
// diagram at the pixels of the one plot mapping.
#pragma once
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

#include "appstate.h"
#include "exercisefixture.h"
#include "exercisetexts.h"
#include "formexercise.h"
#include "seams.h"

class ExerciseWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zorvek::appState().UiLanguage = "ENG";
        zorvek::appState().DecimalSymbol = ".";
        zorvek::seams().messageBox = [this](QWidget*, const zorvek::MessageRequest& r) {
            messages.push_back(r);
            return zorvek::MsgAnswer::Ok;
        };
        zorvek::seams().fileDialog = [this](QWidget*, const zorvek::FileDialogRequest& r) {
            dialogs.push_back(r);
            if (paths.empty()) return QString();
            const QString p = paths.front();
            paths.pop_front();
            return p;
        };
        w = std::make_unique<zorvek::FormExercise>();
        w->resize(1000, 700);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->StartExercise(exercise_test::StartupExercise());
    }
    void TearDown() override {
        w.reset();
        zorvek::installRealSeams();
        zorvek::appState().UiLanguage = "ENG";
        zorvek::appState().DecimalSymbol = ".";
    }

    const zorvek::exercise::Construction& C() const { return w->CurrentConstruction(); }
    zorvek::exercise::Point Target(int step) const { return C().steps[static_cast<size_t>(step)].target; }
    void Click(zorvek::exercise::Point at) {
        QTest::mouseClick(w->Diagram, Qt::LeftButton, {}, w->Diagram->PixelOf(at).toPoint());
    }
    // Clicks the exact point of each step up to (not including) step `upTo`.
    void ClickRightUpTo(int upTo) {
        while (w->Progress().Next() < upTo) Click(Target(w->Progress().Next()));
    }
    QString Feedback() const { return w->LblFeedback->text(); }
    // Whether a pixel near the composition point has about this colour.
    bool ColourNear(zorvek::exercise::Point at, QColor colour, int radius = 2) const {
        const QImage& image = w->Diagram->Image();
        const QPoint c = w->Diagram->PixelOf(at).toPoint() * image.devicePixelRatio();
        for (int dx = -radius; dx <= radius; ++dx)
            for (int dy = -radius; dy <= radius; ++dy) {
                const QColor p = image.pixelColor(c + QPoint(dx, dy));
                if (std::abs(p.red() - colour.red()) + std::abs(p.green() - colour.green()) +
                        std::abs(p.blue() - colour.blue()) <
                    40)
                    return true;
            }
        return false;
    }

    std::unique_ptr<zorvek::FormExercise> w;
    std::vector<zorvek::MessageRequest> messages;
    std::vector<zorvek::FileDialogRequest> dialogs;
    std::deque<QString> paths;
    QTemporaryDir dir;
};
