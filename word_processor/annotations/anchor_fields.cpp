#include "word_processor/annotations/anchor_fields.h"

#include <QApplication>
#include <QCursor>
#include <QHash>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/viewer_dialogs/field_markers.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {


void applyLook(TextControl *text, const AnchorLook &look, int baseLine) {
  if (!look.fontName.isEmpty()) text->setFontName(look.fontName);
  if (look.fontSize > 0) text->setFontSize(look.fontSize);
  text->setTextBkColor(look.back);
  text->setForeColor(look.fore);
  text->setBaseLine(look.superscript ? baseLine : 0);
}

// The first type-0 field whose data is the tag, 0 when none.
int fieldWithData(TextControl *text, const QString &data) {
  for (int id = text->fieldNext(0); id; id = text->fieldNext(id)) {
    text->setFieldCurrent(id);
    if (text->fieldType() == 0 && text->fieldData() == data) return id;
  }
  return 0;
}

void criticalInsertError(const QString &what) {
  msgBox(QStringLiteral("Critical error inserting ") + what + QStringLiteral(" field into text.") +
             QStringLiteral("\r\n\r\nWas the cursor at the target position for the endnote?\r\n\r\nWas the cursor within an existing field?"),
         mb::OkOnly | mb::Critical);
}

}  // namespace

AnchorSettings AnchorSettings::fromSettings() {
  const ScribeSettings &s = G().settings;
  AnchorSettings a;
  a.anchorTemplate = s.text(line::AnchorTemplate);
  a.targetTemplate = s.text(line::TargetTemplate);
  a.anchor = {s.text(line::AnchorFontName), int(s.number(line::AnchorFontSize)), long(s.number(line::AnchorForeColour)),
              long(s.number(line::AnchorBackColour)), s.number(line::AnchorSuperscript) == 1};
  a.target = {s.text(line::TargetFontName), int(s.number(line::TargetFontSize)), long(s.number(line::TargetForeColour)),
              long(s.number(line::TargetBackColour)), s.number(line::TargetSuperscript) == 1};
  a.autoRenumber = s.number(line::AutoRenumberFields) == 1;
  a.enterNumberAtEnd = s.number(line::HardNoteEnterNumber) == 1;
  a.manageSections = s.number(line::ManageFieldsInSections) == 1;
  a.leftDelimiter = s.text(line::HardNoteLeft);
  a.rightDelimiter = s.text(line::HardNoteRight);
  a.baseLine = int(s.number(line::SuperscriptOffset));
  return a;
}

int NextAnchorNumber(TextControl *text, int anchorPosition, int section, bool manageSections) {
  int count = 0;
  for (int id = text->fieldNext(0); id; id = text->fieldNext(id)) {
    text->setFieldCurrent(id);
    const int start = text->fieldStart();
    if (manageSections && sectionAt(text, start - 1, true) != section) continue;
    if (text->fieldType() != 0 || !isAnchorData(text->fieldData())) continue;
    if (start > anchorPosition) break;
    ++count;
  }
  return count + 1;
}

int InsertAnchorPair(TextControl *text, int A, int T, int number, const QString &anchorText, const QString &targetText,
                     const AnchorSettings &settings) {
  const int La = int(anchorText.size()), Lt = int(targetText.size());
  text->setSelStart(A);
  const int anchorId = text->fieldInsert(QString());
  if (anchorId < 1) {
    criticalInsertError(QStringLiteral("Anchor"));
    return 1;
  }
  text->setFieldCurrent(anchorId);
  text->setFieldType(0);
  const int section = sectionAt(text, A, settings.manageSections);
  text->setFieldData(anchorTag(false, section, number));
  text->setFieldText(anchorText);
  text->setSelStart(A);
  text->setSelLength(La);
  applyLook(text, settings.anchor, settings.baseLine);
  text->setSelLength(0);
  text->setSelStart(A + La);
  text->setTextBkColor(0xFFFFFF);
  text->setForeColor(0);
  // The anchor moves only the text from its place on: a target before the
  // anchor stays; one at the anchor's place stays before the character
  // that stood there, which now follows the anchor.
  const int T1 = T >= A ? T + La : T;
  text->setSelStart(std::min(T1, text->textLength()));
  text->setSelText(QStringLiteral("\n"));
  text->setSelStart(T1 + 1);
  text->setSelText(QStringLiteral("\t"));
  text->setSelStart(T1 + 1);
  const int targetId = text->fieldInsert(QString());
  if (targetId < 1) {
    criticalInsertError(QStringLiteral("Target"));
    return 2;
  }
  text->setFieldCurrent(targetId);
  text->setFieldType(0);
  text->setFieldData(anchorTag(true, section, number));
  text->setFieldText(targetText);
  text->setSelStart(T1 + 1);
  text->setSelLength(Lt);
  applyLook(text, settings.target, settings.baseLine);
  text->setSelLength(0);
  const int P = std::min(T1 + Lt + 2, text->textLength());
  text->setSelStart(P);
  text->setSelLength(std::min(1, text->textLength() - P));
  text->setTextBkColor(0xFFFFFF);
  text->setForeColor(0);
  text->setSelLength(0);
  if (settings.autoRenumber) RenumberFollowingPairs(text, number + 1, anchorId, targetId, settings);
  // The anchor before the target may have been renumbered to more digits:
  // the place after the note's first character is taken afresh.
  text->setFieldCurrent(targetId);
  const int after = std::min(text->fieldEnd() + 2, text->textLength());
  text->setSelStart(after);
  text->setSelText(QStringLiteral("\n"));
  text->setSelStart(after);
  if (settings.enterNumberAtEnd) {
    text->setSelText(QLatin1Char(' ') + settings.leftDelimiter + QString::number(number) + settings.rightDelimiter);
    text->setSelStart(after);
  }
  text->setDataChanged(true);
  return 0;
}

void RenumberFollowingPairs(TextControl *text, int firstNumber, int newAnchorId, int newTargetId,
                            const AnchorSettings &settings) {
  WaitPointer wait;
  text->setFieldCurrent(newAnchorId);
  const int anchorStart = text->fieldStart();
  const int section = sectionAt(text, anchorStart - 1, settings.manageSections);
  int counter = firstNumber;
  QHash<QString, QString> newTags;
  QList<int> ids;
  for (int id = text->fieldNext(0); id; id = text->fieldNext(id)) ids << id;
  for (int id : ids) {
    if (id == newAnchorId) continue;
    text->setFieldCurrent(id);
    if (text->fieldType() != 0 || !isAnchorData(text->fieldData()) || text->fieldStart() <= anchorStart) continue;
    const int s = sectionAt(text, text->fieldStart() - 1, settings.manageSections);
    if (settings.manageSections && s > section) break;
    if (s != section) continue;
    const QString old = text->fieldData();
    const QString tag = anchorTag(false, s, counter);
    newTags.insert(targetTagOf(old), anchorTag(true, s, counter));
    text->setFieldData(tag);
    text->setFieldText(withPairNumber(text->fieldText(), counter));
    ++counter;
  }
  // Each target takes its anchor's new number, read from its tag before any change.
  QList<QPair<int, QString>> targets;
  for (int id : ids) {
    if (id == newTargetId) continue;
    text->setFieldCurrent(id);
    if (text->fieldType() == 0 && newTags.contains(text->fieldData())) targets << qMakePair(id, newTags.value(text->fieldData()));
  }
  for (const auto &t : targets) {
    text->setFieldCurrent(t.first);
    text->setFieldData(t.second);
    text->setFieldText(withPairNumber(text->fieldText(), pairNumberOfTag(t.second)));
  }
}

void ReformatAnchors(TextControl *text, const AnchorSettings &settings) {
  WaitPointer wait;
  const int caret = text->selStart();
  for (int id = text->fieldNext(0); id; id = text->fieldNext(id)) {
    text->setFieldCurrent(id);
    if (text->fieldType() != 0) continue;
    const QString data = text->fieldData();
    const bool anchor = isAnchorData(data);
    if (!anchor && !isTargetData(data)) continue;
    const int number = pairNumberOfTag(data);
    const int start = text->fieldStart();
    const int section = sectionAt(text, start - 1, settings.manageSections);
    // A tag without a number of its own (not made here) keeps its words.
    if (number > 0) text->setFieldData(anchorTag(!anchor, section, number));
    text->setSelStart(start - 1);
    text->setSelLength(int(text->fieldText().size()));
    applyLook(text, anchor ? settings.anchor : settings.target, settings.baseLine);
    text->setSelLength(0);
  }
  text->setSelStart(std::min(caret, text->textLength()));
}

int DeleteAnchorsWithTargets(TextControl *text, const QList<AnchorRow> &rows, bool removeLabel, bool marker) {
  int returnPosition = -1;
  auto deleteOne = [&](const QString &tag, const QString &rowText, int own) {
    int id = 0;
    if (own > 0) {
      text->setFieldCurrent(own);
      if (text->fieldStart() > 0 && text->fieldType() == 0 && text->fieldData() == tag) id = own;
    }
    if (!id) id = fieldWithData(text, tag);
    if (!id) return;
    text->setFieldCurrent(id);
    const int p = text->fieldStart() - 1;
    const int length = int(text->fieldText().size());
    if (returnPosition < 0) returnPosition = p;
    text->fieldDelete(true);
    text->setSelStart(p);
    text->setSelLength(length);
    if (removeLabel) {
      text->setSelText(QString());
      if (marker) {
        int i = 0;
        while (i < rowText.size() && !rowText.at(i).isDigit()) ++i;
        int j = i;
        while (j < rowText.size() && rowText.at(j).isDigit()) ++j;
        const QString mark = QStringLiteral("[del.:") + QString::number(rowText.mid(i, j - i).toInt()) + QLatin1Char(']');
        text->setSelStart(p);
        text->setSelText(mark);
        text->setSelStart(p);
        text->setSelLength(int(mark.size()));
      }
    }
    text->setTextBkColor(0xFFFFFF);
    text->setForeColor(0);
    text->setFontUnderline(0);
    text->setSelLength(0);
  };
  for (const AnchorRow &row : rows) {
    deleteOne(row.contents, row.text, row.id);
    deleteOne(targetTagOf(row.contents), row.text, 0);
  }
  return returnPosition;
}

int CheckAnchorConsistency(TextControl *text, QString *which, QString *margin) {
  QString label;
  {
    WaitPointer wait;
    for (int id = text->fieldNext(0); id; id = text->fieldNext(id)) {
      text->setFieldCurrent(id);
      if (text->fieldType() == 0 && isAnchorData(text->fieldData())) {
        label = text->fieldText();
        break;
      }
    }
  }
  QString left, right;
  if (label.isEmpty() || !splitAtNumber(label, &left, &right) || left.isEmpty() || right.isEmpty()) {
    msgBox(QStringLiteral("No field marker inconsistencies found."), mb::OkOnly | mb::Information);
    return -2;
  }
  if (msgBox(QStringLiteral("Check text for consistent use of anchor markers?\r\n\r\nLeft margin: \"") + left +
                 QStringLiteral("\"   Right margin: \"") + right + QLatin1Char('"'),
             mb::YesNo | mb::Question) != mb::Yes)
    return -2;
  WaitPointer wait;
  bool isRight = false;
  const int hit = markerOutsideField(*text, left, right, &isRight);
  if (hit < 0) return -1;
  if (which) *which = isRight ? QStringLiteral("Right") : QStringLiteral("Left");
  if (margin) *margin = isRight ? right : left;
  return hit;
}

}  // namespace vh::scribe
