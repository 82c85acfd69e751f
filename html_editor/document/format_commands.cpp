// The document window's formatting and symbol commands: the HTML list,
// the simple font types, the text pad's attributes, spacing, alignment,
// style elements and characters, the Unicode list and temporary storage.

#include <QVariant>

#include "common/core/host.h"
#include "common/format_dialogs/all_fonts_table.h"
#include "common/format_dialogs/name_size_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "html_editor/document/colour_code.h"
#include "html_editor/document/doc_form.h"
#include "html_editor/document/format_windows.h"
#include "html_editor/document/html_tools.h"
#include "html_editor/document/insert_lists.h"
#include "html_editor/document/tool_windows.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"

namespace vh::pagewright {

namespace {

NameSizeMemory &nameSizeMemory() {
  static NameSizeMemory m;
  return m;
}

// The character table's font and size, kept in settings lines 7 and 8.
allfonts::AllFontsMemory &charTableMemory() {
  static allfonts::AllFontsMemory m;
  return m;
}

}  // namespace

TagPair simpleFontTags(const NameSizeChoice &c) { return simpleFontTags(c.fontName, c.fontSize, c.attributeIndex); }

QString numericReferences(const QString &characters) {
  QString out;
  for (const char32_t c : characters.toUcs4()) out += QStringLiteral("&#") + QString::number(quint32(c)) + QLatin1Char(';');
  return out;
}

void buildFormatCommands(mdiDocForm &doc, Pagewright &g, QHash<QString, std::function<void()>> &c) {
  mdiDocForm *d = &doc;
  const auto sourceOnly = [&g] {
    if (g.ViewMode == view::Source) return true;
    Pagewright::WarnNotInTxtPadOrPreview();
    return false;
  };

  c[QStringLiteral("mnuFormat_Indent_Clack")] = [&g, sourceOnly] {
    if (!sourceOnly()) return;
    frmIndent::showModal(g, &g.main());
    g.FocusActiveEditor();
  };

  c[QStringLiteral("mnuEdit_SimpleNameSize_Clack")] = [d, &g] {
    if (g.ViewMode == view::WebPage) {
      Pagewright::WarnNotInTxtPadOrPreview();
      return;
    }
    if (!g.AnyTextLoaded()) {
      g.FocusActiveEditor();
      return;
    }
    if (g.ViewMode == view::Source) {
      if (const std::optional<NameSizeChoice> choice =
              frmNameSize::choose(nameSizeMemory(), [] { tools::showQuickHelp(5, QApplication::activeModalWidget()); }, &g.main())) {
        const TagPair t = simpleFontTags(*choice);
        if (!t.open.isEmpty()) {
          WrapSourceSelection(g, t.open, t.close);
          d->rtfText->setDataChanged(true);
          g.RecolourActiveDocument();
          g.ShowDocumentAltered();
        }
      }
    } else {
      g.FontChoice.Chosen = 0;
      ShowQuickFontWindow(g, &g.main());
      if (g.FontChoice.Chosen == 1) g.ApplyTxtPadFontChoice(false);
    }
    g.FocusActiveEditor();
  };

  c[QStringLiteral("mnuTextPad_WordAttributes_Clack")] = [d, &g] {
    const int index = frmWrdAttr::choose(g, &g.main());
    if (g.DialogResult() == 1 && index >= 0 && g.ViewMode == view::Source) d->InsertFormatTag(index + 1);
    g.FocusActiveEditor();
  };

  c[QStringLiteral("mnuTextPad_ParagraphSpacing_Clack")] = [d, &g] {
    g.DialogResult() = 0;
    if (const std::optional<SpacingChoice> s = frmParaSpacing::choose(&g.main())) {
      g.DialogResult() = 1;
      const int twips = int(s->value * 50);
      d->TxtPad->setIndentT(s->where == 2 ? 0 : twips);
      d->TxtPad->setIndentB(s->where == 1 ? 0 : twips);
      d->TxtPad->setDataChanged(true);
      g.ShowDocumentAltered();
    }
    d->TxtPad->setFocus();
  };

  c[QStringLiteral("mnuTextPad_Alignment_Clack")] = [&g] {
    frmAlignTxtPad::showModal(g, &g.main());
    g.FocusActiveEditor();
  };

  c[QStringLiteral("mnuTextPad_StyleElements_Clack")] = [d, &g] {
    if (!g.AnyTextLoaded()) return;
    Host &h = Host::current();
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(d->TxtPad));
    frmElements::showModal(&g.main(), ElementsEdition{true});
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
    d->TxtPad->setFocus();
  };

  const auto charFromTable = [d, &g] {
    allfonts::AllFontsMemory &m = charTableMemory();
    m.fontRow = int(g.settings.number(line::CharTableFont));
    m.size = int(g.settings.number(line::CharTableSize));
    const std::optional<allfonts::frmASCIIBox::Choice> choice =
        allfonts::frmASCIIBox::choose(&g.main(), allfonts::AllFontsOptions{&m, true});
    g.settings.setValue(line::CharTableFont, m.fontRow);
    g.settings.setValue(line::CharTableSize, m.size);
    if (choice && !choice->symbols.isEmpty()) {
      if (g.ViewMode == view::TextPad) {
        d->TxtPad->setSelText(choice->symbols);
        d->TxtPad->setDataChanged(true);
        g.ShowDocumentAltered();
      } else if (g.ViewMode == view::Source) {
        d->rtfText->setSelText(numericReferences(choice->symbols));
        d->rtfText->setDataChanged(true);
        g.ShowDocumentAltered();
      }
    }
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuTextPad_CharFromTable_Clack")] = charFromTable;
  c[QStringLiteral("mnuInsert_CharFromTable_Clack")] = charFromTable;

  c[QStringLiteral("mnuUnicode_Symbol_Clack")] = [d, &g, sourceOnly] {
    if (!sourceOnly()) return;
    const QString pick = frmUnicode::pick(g, &g.main());
    if (!pick.isEmpty()) {
      ColorCode::InsertColouredHtml(*d, g, pick, 0);
      d->rtfText->setDataChanged(true);
      g.ShowDocumentAltered();
    }
    d->rtfText->setFocus();
  };

  c[QStringLiteral("mnuTempStorage_Clack")] = [&g] { frmTextBox::showBeside(g); };
}

}  // namespace vh::pagewright
