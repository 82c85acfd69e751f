#include "text_database/edit_window/markup_tools.h"

#include <QApplication>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/html_codes.h"
#include "common/text_windows/markup_convert.h"

namespace vh::cabinet {

MarkupOptions cabinetMarkupOptions() {
  Host &h = Host::current();
  MarkupOptions o;
  o.superscriptOffset = h.keptValue(QStringLiteral("SubSuperOffset"), 0).toInt();
  o.headerFont = h.setting(QStringLiteral("HtmlCodes.HeaderFont")).toString();
  o.headerBold = h.setting(QStringLiteral("HtmlCodes.HeaderBold"), 0).toInt();
  return o;
}

bool CabinetWrapInHtmlCode(TextControl &t, QWidget *parent) {
  Host &h = Host::current();
  h.DialogResult = 0;
  h.setValue(QStringLiteral("HtmlCodeIndex"), -1);
  // Its conversion always works on this text.
  frmHTMLCodes::showModal(parent, &t, cabinetMarkupOptions());
  bool changed = false;
  if (h.DialogResult == 1) {
    const auto [open, close] = htmlTagPair(h.value(QStringLiteral("HtmlCodeIndex"), -1).toInt());
    const int start = t.selStart(), length = t.selLength();
    if (!open.isEmpty()) {
      if (length > 0) {
        WrapSelectionInTags(t, open, close);
      } else {
        t.setSelText(open + close);
        t.setSelStart(start + int(open.size()));
      }
      t.setSelLength(0);
      changed = true;
    }
  }
  t.setFocus();
  return changed;
}

bool CabinetConvertHtmlMarkup(TextControl &t, QWidget *parent) {
  return ConvertMarkupOnePassCommand(t, cabinetMarkupOptions(), parent, [parent] {
    msgBox(QStringLiteral("No text selected."), mb::OkOnly | mb::Information, QString(), parent);
  });
}

}  // namespace vh::cabinet
