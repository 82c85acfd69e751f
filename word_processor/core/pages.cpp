#include "word_processor/core/pages.h"

#include "common/platform/widgets/text_control.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_settings.h"

namespace vh::scribe {

QSize paperSizeOf(const QString &name) {
  static const struct {
    const char *name;
    int width, height;
  } papers[] = {{"A4", 11907, 16840},     {"A4_Landscape", 16840, 11907},     {"A5", 8420, 11907},
                {"A5_Landscape", 11907, 8420}, {"B5", 9978, 14174},          {"LETTER", 12240, 15840},
                {"LETTER_Landscape", 15840, 12240}, {"LEGAL", 12240, 20160}};
  for (const auto &p : papers)
    if (name == QLatin1String(p.name)) return QSize(p.width, p.height);
  return QSize();
}

void SetPaperSizeFromName() {
  ScribeSettings &s = G().settings;
  const QSize size = paperSizeOf(s.text(line::PaperName));
  if (size.isEmpty()) return;
  s.set(line::PaperWidth, size.width());
  s.set(line::PaperHeight, size.height());
}

bool isPageCountField(const QString &fieldData) {
  return fieldData.trimmed().section(QLatin1Char(' '), 0, 0).compare(QLatin1String("NUMPAGES"), Qt::CaseInsensitive) == 0;
}

bool UpdatePageCountFields(TextControl &t, int pages) {
  if (t.headerFooter() <= 0) return false;
  const int start = t.selStart();
  const int current = t.fieldCurrent();
  // The page count goes into the fields that show it, whatever their
  // number: a header's other fields (a date, a title) keep their text.
  for (int id = t.fieldNext(0); id != 0; id = t.fieldNext(id)) {
    t.setFieldCurrent(id);
    if (!isPageCountField(t.fieldData()) || t.fieldText().isEmpty()) continue;
    const QString shown = QLatin1Char(' ') + QString::number(pages);
    if (t.fieldText() != shown) t.setFieldText(shown);
  }
  if (current) t.setFieldCurrent(current);
  t.setSelStart(std::min(start, t.textLength()));
  return true;
}

void UpdatePageCountField(int slot) {
  DocumentWindowBase *w = DocumentInSlot(slot);
  if (!w || !w->TXTextControl1 || w->TXTextControl1->headerFooter() <= 0) return;
  TextControl *t = w->TXTextControl1;
  const int pages = t->currentPages();
  if (slot >= 1 && slot <= G().DocumentSlots.size()) G().DocumentSlots[slot - 1].PageCount = pages;
  UpdatePageCountFields(*t, pages);
  ScrollToCharPosition(t, t->selStart(), 0);
}

}  // namespace vh::scribe
