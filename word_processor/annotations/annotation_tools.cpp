#include "word_processor/annotations/annotation_tools.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QObject>
#include <cstdlib>
#include <optional>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

WaitPointer::WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitPointer::~WaitPointer() { QApplication::restoreOverrideCursor(); }

AnnotationValues &annotationValues() {
  static AnnotationValues values;
  return values;
}

namespace {
const char *const kTags[] = {"I", "B", "U", "S", "SUP", "SUB", "H1", "H2", "H3", "H4"};
}

QString openingTag(int kind) {
  return kind >= 0 && kind <= 9 ? QLatin1Char('<') + QLatin1String(kTags[kind]) + QLatin1Char('>') : QString();
}
QString closingTag(int kind) {
  return kind >= 0 && kind <= 9 ? QLatin1String("</") + QLatin1String(kTags[kind]) + QLatin1Char('>') : QString();
}

void InsertMarkupTags(int kind, TextControl *text) {
  if (!text) return;
  const QString open = openingTag(kind), close = closingTag(kind);
  if (!open.isEmpty()) {
    const int start = text->selStart(), length = text->selLength();
    if (length == 0) {
      text->setSelText(open + close);
      text->setSelStart(start + int(open.size()));
    } else {
      // One undo step: undone alone, a closing tag would stand without its opening one.
      UndoStepRun step(*text);
      step.edit([&] {
        text->setSelLength(0);
        text->setSelStart(start + length);
        text->setSelText(close);
      });
      step.edit([&] {
        text->setSelStart(start);
        text->setSelText(open);
      });
    }
  }
  text->setFocus();
}

ShownComment commentAsShown(const TextControl &text, int number) {
  ShownComment shown;
  if (number < 1 || number > text.commentCount()) return shown;
  shown.number = number;
  shown.text = text.commentText(number);
  shown.user = text.commentUserName(number);
  shown.time = text.commentCreationTime(number);
  return shown;
}

ShownComment commentAsWritten(const TextControl &text, int number, const ShownComment &before) {
  ShownComment written = commentAsShown(text, number);
  written.earlier = before.earlier;
  if (before.text != written.text && !written.earlier.contains(before.text)) written.earlier << before.text;
  return written;
}

int locateShownComment(const TextControl &text, const ShownComment &shown) {
  if (shown.number <= 0) return 0;
  const int count = text.commentCount();
  // 2: holds the text shown, 1: a text the window wrote over (an undo in
  // the text), 0: another comment.
  const auto likeness = [&](int n) {
    if (text.commentUserName(n) != shown.user || text.commentCreationTime(n) != shown.time) return 0;
    const QString now = text.commentText(n);
    return now == shown.text ? 2 : shown.earlier.contains(now) ? 1 : 0;
  };
  if (shown.number <= count && likeness(shown.number) == 2) return shown.number;
  int best = 0, bestLikeness = 0;
  for (int n = 1; n <= count; ++n) {
    const int like = likeness(n);
    if (like == 0 || like < bestLikeness) continue;
    if (like > bestLikeness || std::abs(n - shown.number) < std::abs(best - shown.number)) {
      best = n;
      bestLikeness = like;
    }
  }
  return best;
}

void InformOperationCancelled() { msgBox(QStringLiteral("Operation cancelled by user."), mb::OkOnly | mb::Information); }

QAction *windowMenuCommand(QWidget *owner, QMenu *menu, const char *name, const QString &caption, const QString &key,
                           std::function<void()> handler) {
  QAction *a = menu->addAction(caption);
  a->setObjectName(QLatin1String(name));
  if (!key.isEmpty()) {
    a->setShortcut(QKeySequence(key));
    a->setShortcutContext(Qt::WindowShortcut);
  }
  QObject::connect(a, &QAction::triggered, owner, std::move(handler));
  return a;
}

}  // namespace vh::scribe
