#pragma once

#include "TestForm.h"

#include "hosts/qt/FormWindow.h"
#include "hosts/qt/QtHost.h"

#include "components/Application.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QPoint>
#include <QString>

#include <string>
#include <vector>

namespace qthost_test {

// A QtHost that can play a system without timers and that records its error reports instead of showing a
// modal box.
class RecordingQtHost : public qthost::QtHost {
  public:
    bool refuseTimers = false;
    std::vector<std::string> errors;
    std::vector<std::string> errorTitles;
    std::vector<QWidget*> errorParents;

  protected:
    bool canStartTimer() override { return !refuseTimers; }
    void showMessageBox(QWidget* parent, const QString& title, const QString& message) override {
        errors.push_back(message.toStdString());
        errorTitles.push_back(title.toStdString());
        errorParents.push_back(parent);
    }
};

// The test form in its window, shown and exposed.
class QtHostTest : public ::testing::Test {
  protected:
    QtHostTest();
    ~QtHostTest() override;

    // The widget that shows the panel and takes its input, and the part of it that shows the panel.
    [[nodiscard]] QWidget& view() const { return *window->viewport(); }
    [[nodiscard]] QRect viewArea() const { return window->viewArea(); }
    [[nodiscard]] const components::PixelScale& scale() const { return window->hostWindow().Scale(); }

    // A logical point of the view inside the given panel pixel.
    [[nodiscard]] QPoint viewPointOf(QPoint panelPixel) const;
    void sendButton(QEvent::Type type, QPoint panelPixel);
    void press(QPoint panelPixel);
    void release(QPoint panelPixel);
    void click(QPoint panelPixel);
    void moveTo(QPoint panelPixel);

    // The view as shown: device pixels.
    [[nodiscard]] QImage grabView() const;
    // Compares a shot of the panel (its top-left device pixel at `origin`) with the form's frame, each panel
    // pixel a square of factor x factor device pixels. Returns where they first differ, or "" when they
    // agree.
    [[nodiscard]] std::string firstDifference(const QImage& shot, const QRect& panelArea,
                                              QPoint origin = {0, 0}) const;
    void processEventsFor(int ms);

    static QPoint upArrow() { return {TestForm::kArrows.x + 8, TestForm::kArrows.y + 5}; }
    static QPoint downArrow() { return {TestForm::kArrows.x + 8, TestForm::kArrows.y + 19}; }
    static QRect panelRect() { return {0, 0, TestForm::kPanel.width, TestForm::kPanel.height}; }

    RecordingQtHost host;
    components::TApplication application{host};
    TestForm* form = nullptr;
    qthost::FormWindow* window = nullptr;
    bool m_held = false; // the left button, as the events sent so far have it
};

} // namespace qthost_test
