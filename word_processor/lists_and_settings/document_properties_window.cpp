#include "word_processor/lists_and_settings/document_properties_window.h"

#include "common/platform/documents/text_format.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_save.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {
constexpr int kAutoFileNameLine = 767, kAutoYourNameLine = 768, kYourNameLine = 769;
}  // namespace

void ShowScribeDocumentProperties(QWidget *parent) {
  const ScribeSettings &s = G().settings;
  DocumentPropertiesForm form;
  form.autoYourName = s.number(kAutoYourNameLine) == 1;
  form.autoFileName = s.number(kAutoFileNameLine) == 1;
  form.yourName = s.text(kYourNameLine);
  if (DocumentWindowBase *w = ActiveDocument()) {
    const QString caption = w->caption();
    form.fileName = caption.mid(std::max(caption.lastIndexOf(QLatin1Char('/')), caption.lastIndexOf(QLatin1Char('\\'))) + 1);
    if (const DocumentSlot *slot = SlotOf(w))
      form.properties = {slot->Title, slot->Subject, slot->Author, slot->Keywords, slot->Created, slot->Modified};
  }
  form.language = [] {
    if (G().frame) G().frame->RunDocumentCommand(QStringLiteral("mnuSetLanguage_Clack"));
  };
  // The properties go into the text's slot; its next save writes them.
  // Without a text there is nothing whose properties were edited, and the
  // choices are not kept either.
  form.save = [](const DocumentPropertiesForm &f) {
    DocumentWindowBase *w = ActiveDocument();
    if (!w) return true;
    if (DocumentSlot *slot = SlotOf(w)) {
      const bool changed = slot->Title != f.properties.title || slot->Subject != f.properties.subject ||
                           slot->Author != f.properties.author ||
                           QString(slot->Keywords).replace(QLatin1Char('\t'), QLatin1Char(',')) != f.properties.keywords;
      slot->Title = f.properties.title;
      slot->Subject = f.properties.subject;
      slot->Author = f.properties.author;
      slot->Keywords = f.properties.keywords;
      // Properties live in the file only once it is saved: a text whose
      // properties changed counts as altered, so that closing it asks
      // rather than dropping them.
      if (changed && savedFormatKeepsProperties(TextFormatFromExtension(w->caption()))) MarkTextAltered(w);
    }
    ScribeSettings &settings = G().settings;
    settings.set(kAutoYourNameLine, f.autoYourName ? 1 : 0);
    settings.set(kAutoFileNameLine, f.autoFileName ? 1 : 0);
    settings.set(kYourNameLine, f.yourName);
    return true;
  };
  frmTextProperties::showModal(std::move(form), parent);
}

}  // namespace vh::scribe
