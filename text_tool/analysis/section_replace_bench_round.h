#pragma once
// One round of VH_Workbench's section replacement as "&Replace sections"
// runs it without confirmation: every occurrence of the text to find, no
// regard to case, replaced in the working copy at once, then the copy's
// text written out.  The tools benchmark calls it beside `sed 's/…/…/gI'`.
// Between finds the run yields on a time budget; Esc pressed meanwhile
// stops it, as the window's Stop does.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QObject>
#include <QString>

#include "common/platform/widgets/text_control.h"
#include "common/text_windows/replace_sections_window.h"

namespace vh::workbench {

// Esc anywhere in the program while a round runs.
class EscapeWatch : public QObject {
 public:
  EscapeWatch() { qApp->installEventFilter(this); }
  ~EscapeWatch() override { qApp->removeEventFilter(this); }
  bool pressed = false;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) pressed = true;
    return QObject::eventFilter(watched, event);
  }
};

struct SectionRoundResult {
  qint64 replacements = 0;
  bool stopped = false, ok = false;
};

// `copy` holds the text already, as the window's working copy does when
// F5 is pressed; `out` receives the replaced text (UTF-8).
inline SectionRoundResult sectionReplaceRound(TextControl &copy, const QString &find, const QString &replacement,
                                              const QString &out, int budgetMs = 30) {
  SectionRoundResult r;
  EscapeWatch esc;
  QElapsedTimer budget;
  budget.start();
  const SectionRunResult run = replacePlainSections(copy, find, replacement, {}, [&] {
    if (budget.elapsed() >= budgetMs) {
      QApplication::processEvents();
      budget.restart();
    }
    return esc.pressed;
  });
  r.replacements = run.replacements;
  r.stopped = run.stopped;
  QFile f(out);
  r.ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(copy.text().toUtf8()) >= 0;
  return r;
}

}  // namespace vh::workbench
