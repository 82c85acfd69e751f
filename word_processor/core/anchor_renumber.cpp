#include "word_processor/core/anchor_renumber.h"

#include <QApplication>
#include <QCursor>
#include <QHash>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

QString anchorTag(bool target, int section, int number) {
  return QLatin1String(target ? "TX-S" : "AX-S") + QString::number(section) + QLatin1Char('-') + QString::number(number);
}

bool isAnchorData(const QString &data) { return data.contains(QLatin1String("AX-")); }
bool isTargetData(const QString &data) { return data.contains(QLatin1String("TX-")); }

QString targetTagOf(const QString &anchorTag) { return QStringLiteral("TX") + anchorTag.mid(2); }

int pairNumberOfTag(const QString &tag) {
  int i = int(tag.size());
  while (i > 0 && tag.at(i - 1).isDigit() && tag.at(i - 1).unicode() < 128) --i;
  if (i == tag.size()) return 0;
  bool ok = false;
  const int n = tag.mid(i, 9).toInt(&ok);
  return ok ? n : 0;
}

bool splitAtNumber(const QString &text, QString *before, QString *after) {
  int i = 0;
  while (i < text.size() && !(text.at(i).isDigit() && text.at(i).unicode() < 128)) ++i;
  if (i == text.size()) return false;
  int j = i;
  while (j < text.size() && text.at(j).isDigit() && text.at(j).unicode() < 128) ++j;
  if (before) *before = text.left(i);
  if (after) *after = text.mid(j);
  return true;
}

QString withPairNumber(const QString &text, int number) {
  QString before, after;
  if (!splitAtNumber(text, &before, &after)) return text;
  return before + QString::number(number) + after;
}

int sectionAt(TextControl *text, int position, bool managed) {
  if (!managed) return 1;
  const int start = text->selStart(), length = text->selLength();
  text->setSelStart(position);
  const int section = text->sectionAtInputPos();
  text->setSelStart(start);
  text->setSelLength(length);
  return std::max(section, 1);
}

void ScrollToCharPosition(TextControl *text, int position, int mode) {
  if (!text) return;
  const int top = text->linePosY(std::clamp(position, 0, text->textLength()));
  text->setScrollPosY(std::max(0, top - (mode == 1 ? 0 : text->viewHeight() / 4)));
}

int RenumberAnchorFields(TextControl *text, int mode) {
  if (!text) return 0;
  const bool managed = G().settings.number(line::ManageFieldsInSections) == 1;
  const int caret = text->selStart();
  struct Found {
    int id, start, section;
    QString data, label;
  };
  QList<Found> anchors, targets;
  for (int id = text->fieldNext(0); id; id = text->fieldNext(id)) {
    text->setFieldCurrent(id);
    if (text->fieldType() != 0) continue;
    const QString data = text->fieldData();
    if (isAnchorData(data))
      anchors << Found{id, text->fieldStart(), 0, data, text->fieldText()};
    else if (isTargetData(data))
      targets << Found{id, text->fieldStart(), 0, data, text->fieldText()};
  }
  if (anchors.isEmpty()) {
    if (mode == 1) msgBox(QStringLiteral("Renumbering completed."), mb::OkOnly | mb::Information);
    return 0;
  }
  if (!splitAtNumber(anchors.front().label, nullptr, nullptr)) {
    msgBox(QStringLiteral("No digits in text hyperlink fields; renumbering cancelled."), mb::OkOnly | mb::Information);
    return 0;
  }
  if (mode == 1 &&
      msgBox(QStringLiteral("Renumber all hyperlink text fields in current text?\r\n\r\nTip: do a Consistency Check [Ctrl-K] before proceeding"),
             mb::YesNo | mb::Question) != mb::Yes)
    return 0;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  text->setUpdatesEnabled(false);
  // Anchors in text order; the counter starts again in each new section.
  QHash<QString, QString> newTags;  // old target tag -> new one
  int counter = 0, section = 0;
  for (Found &a : anchors) {
    text->setFieldCurrent(a.id);
    const int s = sectionAt(text, text->fieldStart() - 1, managed);
    if (s != section) {
      if (managed || section == 0) counter = 0;
      section = s;
    }
    ++counter;
    const QString tag = anchorTag(false, s, counter);
    if (!newTags.contains(targetTagOf(a.data))) newTags.insert(targetTagOf(a.data), anchorTag(true, s, counter));
    text->setFieldCurrent(a.id);
    text->setFieldData(tag);
    text->setFieldText(withPairNumber(a.label, counter));
  }
  for (const Found &t : targets) {
    const auto it = newTags.constFind(t.data);
    if (it == newTags.constEnd()) continue;  // a target without its anchor keeps its number
    text->setFieldCurrent(t.id);
    text->setFieldData(*it);
    text->setFieldText(withPairNumber(t.label, pairNumberOfTag(*it)));
  }
  text->setSelStart(std::min(caret, text->textLength()));
  text->setUpdatesEnabled(true);
  text->setDataChanged(true);
  QApplication::restoreOverrideCursor();
  if (mode == 1) msgBox(QStringLiteral("Renumbering completed."), mb::OkOnly | mb::Information);
  return int(anchors.size());
}

void RenumberAnchorFields(int mode) {
  DocumentWindowBase *w = ActiveDocument();
  if (!w || !w->TXTextControl1) return;
  if (RenumberAnchorFields(w->TXTextControl1, mode) > 0) MarkActiveTextAltered();
}

}  // namespace vh::scribe
