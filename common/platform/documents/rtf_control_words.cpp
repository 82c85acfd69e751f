#include "common/platform/documents/rtf_control_words.h"

#include <cstring>

namespace vh::rtf {

namespace {

struct NamedWord {
    const char *name;
    Word word;
};

constexpr NamedWord kWords[] = {
    {"fonttbl", Word::fonttbl}, {"colortbl", Word::colortbl}, {"pict", Word::pict}, {"field", Word::field},
    {"fldinst", Word::fldinst}, {"fldrslt", Word::fldrslt}, {"shppict", Word::shppict}, {"result", Word::result},
    {"object", Word::object}, {"nesttableprops", Word::nesttableprops}, {"footnote", Word::footnote},
    {"header", Word::header}, {"headerl", Word::headerl}, {"headerr", Word::headerr}, {"headerf", Word::headerf},
    {"footer", Word::footer}, {"footerl", Word::footerl}, {"footerr", Word::footerr}, {"footerf", Word::footerf},
    {"info", Word::info}, {"revtbl", Word::revtbl}, {"pntext", Word::pntext}, {"pn", Word::pn}, {"vhlinkfield", Word::vhlinkfield},
    {"formfield", Word::formfield}, {"vhsignature", Word::vhsignature},

    {"stylesheet", Word::stylesheet},
    {"listtable", Word::listtable}, {"listoverridetable", Word::listoverridetable},
    {"rsidtbl", Word::rsidtbl}, {"filetbl", Word::filetbl}, {"themedata", Word::themedata},
    {"colorschememapping", Word::colorschememapping}, {"latentstyles", Word::latentstyles},
    {"datastore", Word::datastore}, {"xmlnstbl", Word::xmlnstbl}, {"nonshppict", Word::nonshppict},
    {"picprop", Word::picprop}, {"objdata", Word::objdata}, {"objclass", Word::objclass},
    {"generator", Word::generator}, {"pgdsctbl", Word::pgdsctbl}, {"xe", Word::xe}, {"tc", Word::tc},
    {"template", Word::template_}, {"docvar", Word::docvar}, {"userprops", Word::userprops},
    {"private", Word::private_}, {"mmathPr", Word::mmathPr}, {"fldtype", Word::fldtype}, {"shpinst", Word::shpinst},
    {"nonesttables", Word::nonesttables},

    {"f", Word::f}, {"fcharset", Word::fcharset}, {"cpg", Word::cpg}, {"red", Word::red}, {"green", Word::green},
    {"blue", Word::blue},

    {"pngblip", Word::pngblip}, {"jpegblip", Word::jpegblip}, {"wmetafile", Word::wmetafile},
    {"emfblip", Word::emfblip}, {"macpict", Word::macpict}, {"dibitmap", Word::dibitmap}, {"wbitmap", Word::wbitmap},
    {"picwgoal", Word::picwgoal}, {"pichgoal", Word::pichgoal}, {"picscalex", Word::picscalex},
    {"picscaley", Word::picscaley},

    {"bin", Word::bin}, {"u", Word::u}, {"uc", Word::uc}, {"b", Word::b}, {"i", Word::i}, {"cf", Word::cf},
    {"cb", Word::cb}, {"chcbpat", Word::chcbpat}, {"highlight", Word::highlight}, {"caps", Word::caps},
    {"scaps", Word::scaps}, {"dn", Word::dn}, {"up", Word::up}, {"fs", Word::fs}, {"nosupersub", Word::nosupersub},
    {"plain", Word::plain}, {"strike", Word::strike}, {"striked", Word::striked}, {"super", Word::super},
    {"sub", Word::sub}, {"ul", Word::ul}, {"ulnone", Word::ulnone}, {"uld", Word::uld}, {"uldb", Word::uldb},
    {"ulw", Word::ulw}, {"ulth", Word::ulth}, {"ulthd", Word::ulthd}, {"ulthdash", Word::ulthdash},
    {"uldash", Word::uldash}, {"ulldash", Word::ulldash}, {"uldashd", Word::uldashd}, {"uldashdd", Word::uldashdd},
    {"ulwave", Word::ulwave}, {"ulhwave", Word::ulhwave}, {"ululdbwave", Word::ululdbwave}, {"v", Word::v},

    {"pard", Word::pard}, {"intbl", Word::intbl}, {"ql", Word::ql}, {"qc", Word::qc}, {"qr", Word::qr},
    {"qj", Word::qj}, {"li", Word::li}, {"ri", Word::ri}, {"fi", Word::fi}, {"sb", Word::sb}, {"sa", Word::sa},
    {"sl", Word::sl}, {"slmult", Word::slmult}, {"pagebb", Word::pagebb}, {"tqr", Word::tqr}, {"tqc", Word::tqc},
    {"tqdec", Word::tqdec}, {"tx", Word::tx}, {"tb", Word::tb},
    {"pnlvlblt", Word::pnlvlblt}, {"pnlvlbody", Word::pnlvlbody}, {"pndec", Word::pndec}, {"pnlcltr", Word::pnlcltr},
    {"pnucltr", Word::pnucltr}, {"pnlcrm", Word::pnlcrm}, {"pnucrm", Word::pnucrm},
    {"absw", Word::absw}, {"absh", Word::absh}, {"dxfrtext", Word::dxfrtext}, {"dfrmtxtx", Word::dfrmtxtx},
    {"dfrmtxty", Word::dfrmtxty},

    {"par", Word::par}, {"sect", Word::sect}, {"sbkpage", Word::sbkpage}, {"sbknone", Word::sbknone}, {"line", Word::line}, {"page", Word::page}, {"tab", Word::tab},
    {"cell", Word::cell}, {"nestcell", Word::nestcell}, {"row", Word::row}, {"nestrow", Word::nestrow},
    {"trowd", Word::trowd}, {"cellx", Word::cellx}, {"emdash", Word::emdash}, {"endash", Word::endash},
    {"emspace", Word::emspace}, {"enspace", Word::enspace}, {"bullet", Word::bullet}, {"lquote", Word::lquote},
    {"rquote", Word::rquote}, {"ldblquote", Word::ldblquote}, {"rdblquote", Word::rdblquote},
    {"chftn", Word::chftn}, {"ftnalt", Word::ftnalt},

    {"trleft", Word::trleft}, {"trgaph", Word::trgaph}, {"clbrdrt", Word::clbrdrt}, {"clbrdrl", Word::clbrdrl},
    {"clbrdrb", Word::clbrdrb}, {"clbrdrr", Word::clbrdrr}, {"trbrdrt", Word::trbrdrt}, {"trbrdrl", Word::trbrdrl},
    {"trbrdrb", Word::trbrdrb}, {"trbrdrr", Word::trbrdrr}, {"trbrdrh", Word::trbrdrh}, {"trbrdrv", Word::trbrdrv},
    {"brdrt", Word::brdrt}, {"brdrl", Word::brdrl}, {"brdrb", Word::brdrb}, {"brdrr", Word::brdrr}, {"box", Word::box},
    {"brdrw", Word::brdrw}, {"brsp", Word::brsp}, {"brdrnone", Word::brdrnone}, {"brdrs", Word::brdrs}, {"brdrdb", Word::brdrdb},
    {"clcbpat", Word::clcbpat}, {"clpadl", Word::clpadl},
    {"clpadt", Word::clpadt}, {"clpadr", Word::clpadr}, {"clpadb", Word::clpadb},

    {"ansi", Word::ansi}, {"ansicpg", Word::ansicpg}, {"mac", Word::mac}, {"pc", Word::pc}, {"pca", Word::pca},
    {"deff", Word::deff}, {"paperw", Word::paperw}, {"paperh", Word::paperh}, {"margl", Word::margl},
    {"margr", Word::margr}, {"margt", Word::margt}, {"margb", Word::margb},
    {"headery", Word::headery}, {"footery", Word::footery},

    {"annotation", Word::annotation}, {"atnid", Word::atnid}, {"atnauthor", Word::atnauthor},
    {"atrfstart", Word::atrfstart}, {"atrfend", Word::atrfend}, {"chatn", Word::chatn},
    {"bkmkstart", Word::bkmkstart}, {"bkmkend", Word::bkmkend},

    {"title", Word::title}, {"subject", Word::subject}, {"author", Word::author}, {"keywords", Word::keywords},
    {"creatim", Word::creatim}, {"revtim", Word::revtim}, {"yr", Word::yr}, {"mo", Word::mo}, {"dy", Word::dy},
    {"hr", Word::hr}, {"min", Word::min},
    {"revised", Word::revised}, {"deleted", Word::deleted}, {"revauth", Word::revauth},
    {"revauthdel", Word::revauthdel}, {"revdttm", Word::revdttm}, {"revdttmdel", Word::revdttmdel},
};

constexpr int kWordCount = int(sizeof kWords / sizeof kWords[0]);

// Open addressing in a power-of-two table kept at most a fifth full, so
// that a lookup rarely probes a second slot.
class WordTable {
public:
    static constexpr uint32_t kSlots = 2048;
    static_assert(kWordCount * 5 < int(kSlots));

    constexpr WordTable()
    {
        for (int i = 0; i < kWordCount; ++i) {
            uint32_t hash = kWordHashSeed;
            int length = 0;
            for (const char *c = kWords[i].name; *c; ++c, ++length)
                hash = wordHashStep(hash, *c);
            uint32_t slot = hash & (kSlots - 1);
            while (slots_[slot].word != Word::Unknown)
                slot = (slot + 1) & (kSlots - 1);
            slots_[slot] = {kWords[i].name, uint8_t(length), kWords[i].word};
        }
    }

    Word find(const char *letters, int length, uint32_t hash) const
    {
        for (uint32_t slot = hash & (kSlots - 1);; slot = (slot + 1) & (kSlots - 1)) {
            const Slot &s = slots_[slot];
            if (s.word == Word::Unknown)
                return Word::Unknown;
            if (s.length == length && std::memcmp(s.name, letters, size_t(length)) == 0)
                return s.word;
        }
    }

private:
    struct Slot {
        const char *name = nullptr;
        uint8_t length = 0;
        Word word = Word::Unknown;
    };
    Slot slots_[kSlots] = {};
};

// Built by the compiler: nothing to set up when the first document is read.
constexpr WordTable kWordTable;

}  // namespace

Word findWord(const char *letters, int length, uint32_t hash)
{
    return kWordTable.find(letters, length, hash);
}

}  // namespace vh::rtf
