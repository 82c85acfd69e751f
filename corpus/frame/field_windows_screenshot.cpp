// The pictures of the field editor and the link window as the corpus
// program shows them.

#include <QApplication>

#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "corpus/frame/corpus_host.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

TEST_F(CorpusMainWindowTest, PicturesOfTheFieldEditorAndTheLinkWindow) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  startOnSample(w);
  TextControl &t = *w.textPane();
  t.setText(QStringLiteral("See the corpus notes for details."));
  t.setSelStart(8);
  const int id = t.fieldInsert(QStringLiteral("corpus notes"));
  t.setFieldCurrent(id);
  t.setFieldType(1);
  t.setFieldTypeData(QStringLiteral("https://www.varnholt.example/notes.html"));
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant::fromValue<QObject *>(&t));
  host.setValue(QStringLiteral("FieldEditMode"), 1);
  host.setValue(QStringLiteral("FieldEditorKind"), 1);
  host.setValue(QStringLiteral("FieldEditText"), t.fieldText());
  host.setValue(QStringLiteral("FieldEditData"), t.fieldTypeData());
  {
    frmViewEditField editor;
    editor.show();
    QApplication::processEvents();
    vh::test::keepPicture(editor, QStringLiteral("corpus-field-editor.png"));
  }
  w.settings.set(421, QStringLiteral("/usr/bin/firefox"));
  w.settings.set(450, 1);
  host.setValue(QStringLiteral("FieldContentsText"), t.fieldTypeData());
  {
    frmShowFieldContents link;
    link.show();
    QApplication::processEvents();
    vh::test::keepPicture(link, QStringLiteral("corpus-link-window.png"));
  }
  Host::install(nullptr);
}

}  // namespace
}  // namespace vh::corpus
