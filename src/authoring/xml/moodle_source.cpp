// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The question's name gives the title, its text the instructions, and each
// subquestion a row: its text the left expression (a picture in it the
// row's picture, decoded from the file the subquestion carries), its answer
// the right one. A subquestion without a text is a right expression alone.
#include "authoring/xml/moodle_source.h"

#include "authoring/questions.h"
#include "authoring/xml/rich_text.h"
#include "authoring/xml/xml_tree.h"

#include <QByteArray>

#include <algorithm>
#include <map>
#include <variant>

namespace authoring::xml {

namespace {

    // Turns a question bank exported as XML into a Draft. Reader::read parses the document, checks
    // that the root is quiz, and sorts the questions (category entries skipped) into matching
    // questions and others so that choose_question can pick one. draft fills the title and
    // instructions, warns about settings it drops, and builds a row from each subquestion with
    // add_row. add_row hands a picture to place_picture, which finds the file the subquestion
    // carries, checks its size, decodes its base64 strictly and stores its bytes in
    // draft.embedded_pictures. Across one read, Reader keeps answered_ so that a repeated answer
    // is refused, and document_ so that a base64 fault can be placed in the source text.
    constexpr int left_side = 0;
    constexpr int right_side = 1;

    // A null element, or one without a text child, gives an empty string, so an absent part reads
    // as empty text.
    QString text_of(const Element* element)
    {
        const Element* text = element ? element->child(u"text") : nullptr;
        return text ? text->text : QString();
    }

    // Without a text child the element's own place stands in, so a message always has a place.
    Place text_place(const Element& element)
    {
        const Element* text = element.child(u"text");
        return text ? text->text_where : element.where;
    }

    // A subquestion's text is HTML unless it says otherwise; an answer is
    // plain text unless it says it is HTML.
    bool is_html(const Element& element, bool by_default)
    {
        const QString format = element.attribute(u"format");
        // Without a format attribute, by_default decides; only the two HTML format names count as
        // HTML, and any other value is read as plain text.
        return format.isEmpty() ? by_default : format == u"html" || format == u"moodle_auto_format";
    }

    PlainText rich_text_of(const Element& element, bool html_by_default = true)
    {
        if (is_html(element, html_by_default))
            return plain_text(text_of(&element));
        // Plain text is only trimmed: it carries no images and no style sheet, and several_lines
        // is set when a line break survives the trimming.
        PlainText plain;
        plain.text = trimmed(text_of(&element));
        plain.several_lines = plain.text.find('\n') != std::string::npos;
        return plain;
    }

    bool blank_in_base64(char16_t ch)
    {
        return ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r' || ch == u'\f' || ch == u'\v';
    }

    bool in_base64_alphabet(char16_t ch)
    {
        return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9')
            || ch == u'+' || ch == u'/';
    }

    // What is wrong with a picture's base64 text, and where it shows: at the
    // first "=" (padding out of place), at the first character outside
    // base64, or only in the whole (its length).
    struct Base64Fault {
        enum class Shows { padding, stray_character, whole };
        std::string what;
        Shows shows;
    };

    // The bytes of a picture written in base64, read strictly: blanks and
    // line breaks are skipped (exporters wrap the text at 76 columns, often
    // with CR LF), anything else outside the alphabet, padding anywhere but
    // in the last group or more than two "=", and a length that is not whole
    // groups of four are refused, never decoded half-way.
    std::variant<QByteArray, Base64Fault> base64_bytes(const QString& text)
    {
        // compact holds the text with the blanks removed and the padding kept, so that the length
        // check counts "=" too: "QQ==" has length 4.
        QByteArray compact;
        compact.reserve(text.size());
        int padding = 0;
        for (const QChar ch : text) {
            const char16_t c = ch.unicode();
            if (blank_in_base64(c))
                continue;
            // Once an "=" has been seen, any letter after it is refused as padding in the middle,
            // as in "QQ=A".
            if (c == u'=') {
                ++padding;
            } else if (!in_base64_alphabet(c)) {
                return Base64Fault { "знакът " + in_quotes(QString(ch).toStdString())
                        + " не може да стои в кода ѝ (base64)",
                    Base64Fault::Shows::stray_character };
            } else if (padding > 0) {
                return Base64Fault {
                    "знакът за допълване „=“ стои в средата на кода ѝ (base64), а може да стои "
                    "само в края",
                    Base64Fault::Shows::padding
                };
            }
            compact += static_cast<char>(c);
        }
        // "Q===" has three padding characters and is refused here.
        if (padding > 2)
            return Base64Fault { "в края на кода ѝ (base64) стоят " + std::to_string(padding)
                    + " знака за допълване „=“, а може да са най-много два",
                Base64Fault::Shows::padding };
        // "QUJ" (3 characters) is refused as a fault of the whole text; "QUJD" passes on to
        // decoding.
        if (compact.size() % 4 != 0)
            return Base64Fault { "кодът ѝ (base64) има " + std::to_string(compact.size())
                    + " знака без интервалите и новите редове, а броят им трябва да се дели на 4: част от "
                      "кода липсва",
                Base64Fault::Shows::whole };
        // Anything the strict Qt decoder still rejects is reported as a fault of the whole text,
        // without a place inside it.
        auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return Base64Fault { "кодът ѝ (base64) не се чете", Base64Fault::Shows::whole };
        return std::move(decoded.decoded);
    }

    class Reader : Reporter {
    public:
        using Reporter::Reporter;

        std::optional<Draft> read(std::string_view text)
        {
            // read_document adds its own problems for a document that cannot be parsed.
            const std::optional<Document> document = read_document(text, problems_);
            if (!document)
                return std::nullopt;
            // document_ points at the local document, so it stays valid only until read returns;
            // fault_place is called only inside that span.
            document_ = &*document;
            const Element& root = document->root;
            if (root.name != u"quiz") {
                refuse(root.where,
                    "основният таг е " + in_quotes("<" + root.name.toStdString() + ">")
                        + ", а въпросите от банка с въпроси започват с „<quiz>“: изнесете въпросите от "
                          "платформата във формат XML");
                return std::nullopt;
            }
            std::vector<const Element*> matching;
            std::vector<QuestionFound> found;
            std::vector<QuestionFound> others;
            for (const Element* question : root.all(u"question")) {
                const QString type = question->attribute(u"type");
                if (type == u"category")
                    continue;
                // The name is trimmed; a question without a name gets an empty one, and its place
                // is the question element.
                QuestionFound one { question->where, trimmed(text_of(question->child(u"name"))) };
                if (type == u"matching") {
                    matching.push_back(question);
                    found.push_back(std::move(one));
                } else {
                    others.push_back(std::move(one));
                }
            }
            // The chosen index is used on matching, which is filled in step with found, so both
            // lists agree on every index.
            const auto chosen = choose_question(found, others,
                "изберете за него вида „Съответствие“ в банката с въпроси и изнесете въпросите отново",
                options_, problems_, questions_);
            if (!chosen)
                return std::nullopt;
            // Only the chosen question is built into a Draft; the other questions take no further
            // part.
            return draft(*matching[*chosen]);
        }

    private:
        Draft draft(const Element& question)
        {
            Draft draft;
            draft.wording = Wording::imported;
            draft.row_name = "подвъпрос";
            const Element* name = question.child(u"name");
            if (name) {
                draft.title = one_line(trimmed(text_of(name)));
                draft.title_where = text_place(*name);
            }
            if (const Element* text = question.child(u"questiontext")) {
                const PlainText instructions = rich_text_of(*text);
                if (instructions.style_sheet)
                    style_sheet_dropped(text_place(*text));
                // Empty instructions leave draft.instructions unset, so nothing is written for
                // them.
                if (!instructions.text.empty()) {
                    draft.instructions = instructions.text;
                    draft.instructions_where = text_place(*text);
                }
                if (!instructions.images.empty())
                    warn(text_place(*text), question_picture);
            }
            // The older picture fields give at most one warning, and only for a field that is not
            // blank.
            for (const char* old : { "image", "image_base64" })
                if (const Element* image = question.child(QString::fromLatin1(old));
                    image && !image->text.trimmed().isEmpty()) {
                    warn(image->where, question_picture);
                    break;
                }
            dropped(question);
            for (const Element* subquestion : question.all(u"subquestion"))
                add_row(draft, *subquestion);
            return draft;
        }

        // What the program has no place for is dropped, one warning for each kind.
        void dropped(const Element& question)
        {
            // Feedback is warned about only when some text remains once its HTML is stripped.
            if (const Element* feedback = question.child(u"generalfeedback");
                feedback && !plain_text(text_of(feedback)).text.empty())
                warn(feedback->where,
                    "общата обратна връзка се пропуска: тестът показва само проверката на двойките; ако "
                    "нещо от нея е нужно, сложете го в указанията");
            // The three kinds of feedback share one warning: the loop stops at the first one that
            // has text.
            for (const char* kind : { "correctfeedback", "partiallycorrectfeedback", "incorrectfeedback" })
                if (const Element* feedback = question.child(QString::fromLatin1(kind));
                    feedback && !plain_text(text_of(feedback)).text.empty()) {
                    warn(feedback->where,
                        "обратната връзка за верен, частично верен и грешен отговор се пропуска: тестът сам "
                        "казва за всяка двойка дали е вярна и колко от двойките са верни");
                    break;
                }
            // Any hint element is warned about, even an empty one.
            if (const Element* hint = question.child(u"hint"))
                warn(hint->where,
                    "подсказките се пропускат: в теста няма повторни опити с подсказка; ако някоя е нужна, "
                    "сложете я в обяснението на левия израз");
            if (const Element* penalty = question.child(u"penalty");
                penalty && penalty->text.trimmed().toDouble() != 0)
                warn(penalty->where,
                    "наказанието за повторен опит се пропуска: тестът оценява двойките, които ученикът е "
                    "записал, без наказание");
            // A grade of 1 stays silent; a value that is not a number reads as 0 and is warned
            // about.
            if (const Element* grade = question.child(u"defaultgrade");
                grade && grade->text.trimmed().toDouble() != 1)
                warn(grade->where, "точките на въпроса се пропускат: тестът дава процента на верните двойки");
            // Any shuffleanswers element is warned about, whatever its value.
            if (const Element* shuffle = question.child(u"shuffleanswers"))
                warn(shuffle->where,
                    "разбъркването на отговорите се пропуска: тестът показва двата списъка подредени по "
                    "азбучен ред");
        }

        // The left text is read as HTML unless its format says otherwise, and the answer as plain
        // text unless its format says HTML; without an answer element, the right side takes the
        // subquestion's place and empty text.
        void add_row(Draft& draft, const Element& subquestion)
        {
            const Element* answer = subquestion.child(u"answer");
            DraftRow row;
            row.where = subquestion.where;
            row.text_where[left_side] = text_place(subquestion);
            row.text_where[right_side] = answer ? text_place(*answer) : subquestion.where;
            const PlainText left = rich_text_of(subquestion);
            const PlainText right = answer ? rich_text_of(*answer, false) : PlainText {};
            // A row gives at most one style-sheet warning: at the left text when the left had a
            // style sheet, otherwise at the answer.
            if (left.style_sheet || right.style_sheet)
                style_sheet_dropped(row.text_where[left.style_sheet ? left_side : right_side]);
            // This refusal does not end the row: its texts are still checked and the row may still
            // be added.
            if (!right.images.empty())
                refuse(row.text_where[right_side],
                    "картина в отговор: тестът показва картини само до левите изрази; махнете картината от "
                    "отговора");
            std::string left_text = one_line(left.text);
            if (!left.images.empty()) {
                const HtmlImage& image = left.images.front();
                if (left.images.size() > 1)
                    warn(row.text_where[left_side],
                        "подвъпросът има " + std::to_string(left.images.size())
                            + " картини, а до левия израз стои една: взима се първата; махнете другите");
                // A subquestion that is only a picture takes its alt text as the left text;
                // without alt text it is refused and gives no row.
                if (left_text.empty()) {
                    if (image.alt.empty()) {
                        refuse(row.text_where[left_side],
                            "подвъпросът е само картина, без текст и без описание на картината (alt): в "
                            "списъка трябва да стои текст; напишете текст в подвъпроса или описание на "
                            "картината");
                        return;
                    }
                    left_text = image.alt;
                }
                // place_picture may refuse and leave row.picture unset; the row itself is still
                // added below.
                place_picture(draft, row, subquestion, image);
            }
            if (left.several_lines)
                warn(row.text_where[left_side],
                    "подвъпросът е на няколко реда, а изразът се показва на един: редовете се сливат с "
                    "интервал; проверете дали смисълът се пази");
            if (left.raised_or_lowered || right.raised_or_lowered)
                warn(row.text_where[left.raised_or_lowered ? left_side : right_side], index_lost_warning);
            std::string right_text = one_line(right.text);
            if (right.several_lines)
                warn(row.text_where[right_side],
                    "отговорът е на няколко реда, а изразът се показва на един: редовете се сливат с "
                    "интервал; проверете дали смисълът се пази");
            // An empty left with a non-empty answer becomes a right expression alone; with both
            // sides empty the subquestion is skipped silently.
            if (left_text.empty()) {
                if (right_text.empty())
                    return; // an empty slot of the question's form
                row.text[right_side] = right_text;
                draft.rows.push_back(std::move(row));
                return;
            }
            row.text[left_side] = left_text;
            // A left text without an answer is refused, and no row is added.
            if (right_text.empty()) {
                refuse(row.text_where[right_side],
                    "подвъпросът " + in_quotes(left_text)
                        + " няма отговор: напишете отговора му или махнете подвъпроса");
                return;
            }
            // answered_ is keyed by the answer text over all the subquestions read so far: when
            // two subquestions are both answered "5", the second is refused with the line of the
            // first.
            const auto [first, inserted] = answered_.emplace(right_text, row.text_where[right_side]);
            if (!inserted) {
                refuse(row.text_where[right_side],
                    "отговорът " + in_quotes(right_text) + " е верен и за подвъпроса на ред "
                        + std::to_string(first->second.line)
                        + ": в теста всеки десен израз е верен само за един ляв; направете отговорите "
                          "различни или махнете единия подвъпрос");
                return;
            }
            row.text[right_side] = right_text;
            draft.rows.push_back(std::move(row));
        }

        // The picture of a subquestion: a file it carries, named in the text
        // as "@@PLUGINFILE@@/name".
        void place_picture(Draft& draft, DraftRow& row, const Element& subquestion, const HtmlImage& image)
        {
            const Place where = row.text_where[left_side];
            static constexpr std::string_view plugin_file = "@@PLUGINFILE@@/";
            // Only a file the subquestion carries is accepted: a source without the prefix, such
            // as an http address, is refused.
            if (!image.source.starts_with(plugin_file)) {
                refuse(where,
                    "картината " + in_quotes(image.source)
                        + " не е във файла (тестът не чете картини от интернет): качете я в подвъпроса в "
                          "платформата и изнесете въпросите отново");
                return;
            }
            const std::string name = unescaped_url(image.source.substr(plugin_file.size()));
            const Element* file = nullptr;
            // When several file elements have the name, the loop keeps the last of them.
            for (const Element* candidate : subquestion.all(u"file"))
                if (candidate->attribute(u"name").toStdString() == name)
                    file = candidate;
            if (!file) {
                refuse(where,
                    "картината " + in_quotes(name)
                        + " липсва във файла: качете я отново в подвъпроса в платформата и изнесете "
                          "въпросите "
                          "отново");
                return;
            }
            // Its size from the length of its code, before it is decoded.
            const auto code = static_cast<std::size_t>(std::count_if(file->text.begin(), file->text.end(),
                [](QChar ch) { return !blank_in_base64(ch.unicode()); }));
            // Every 4 characters stand for 3 bytes, so 8 characters give 6; padding is counted
            // too, which can overstate the size by up to 2 bytes. Checking before decoding avoids
            // decoding a picture that is too large.
            if (const std::size_t bytes = code / 4 * 3; bytes > max_picture_bytes) {
                refuse(file->text_where,
                    "картината " + in_quotes(name) + " е " + megabytes(bytes) + ", а картина може да е до "
                        + megabytes(max_picture_bytes) + ": намалете я (до "
                        + std::to_string(screen_pixels_wide) + " × " + std::to_string(screen_pixels_high)
                        + " пиксела) или я запишете като JPEG и изнесете въпросите отново");
                return;
            }
            auto decoded = base64_bytes(file->text);
            if (const auto* fault = std::get_if<Base64Fault>(&decoded)) {
                refuse(fault_place(*file, fault->shows),
                    "картината " + in_quotes(name) + " е записана повредена: " + fault->what
                        + "; изнесете въпросите от платформата отново");
                return;
            }
            // Empty base64 passes the length check with 0 characters and decodes to no bytes, so
            // it is refused here.
            if (std::get<QByteArray>(decoded).isEmpty()) {
                refuse(file->text_where,
                    "картината " + in_quotes(name)
                        + " е записана празна (base64): изнесете въпросите от платформата отново");
                return;
            }
            std::string bytes = std::get<QByteArray>(decoded).toStdString();
            // Stored by its own file name; another picture of the same name gets a number.
            std::string base = name.substr(name.find_last_of("/\\") + 1);
            if (base.empty() || base == "." || base == "..")
                base = "kartina";
            const std::size_t dot = base.find_last_of('.');
            // With no dot, or only a leading one, the number goes at the end: ".png" becomes
            // ".png-2", while "a.png" becomes "a-2.png".
            const std::size_t stem = dot == std::string::npos || dot == 0 ? base.size() : dot;
            std::string stored = base;
            // The same name with the same bytes reuses the stored entry; with different bytes the
            // names a-2.png, a-3.png and so on are tried until one is free or holds the same
            // bytes.
            for (int n = 2;; ++n) {
                const auto found = draft.embedded_pictures.find(stored);
                if (found == draft.embedded_pictures.end() || found->second == bytes)
                    break;
                stored = base.substr(0, stem) + "-" + std::to_string(n) + base.substr(stem);
            }
            draft.embedded_pictures[stored] = std::move(bytes);
            row.picture = stored;
            row.picture_where = where;
        }

        // Where the file has the first character of a picture's base64 text
        // that is padding ("=") or that is no part of base64 at all, as
        // written: CDATA's brackets are passed over, an entity is shown at its
        // "&". The start of the text for a fault of the whole.
        Place fault_place(const Element& file, Base64Fault::Shows shows) const
        {
            // A fault of the whole text, or an element with no inner range, points at the start of
            // the text.
            if (shows == Base64Fault::Shows::whole || file.inner_to < file.inner_from)
                return file.text_where;
            // The raw markup between the element's tags is scanned, so the place found is where
            // the character stands in the file as written.
            const QStringView markup
                = QStringView(document_->text).sliced(file.inner_from, file.inner_to - file.inner_from);
            static constexpr QStringView cdata_open = u"<![CDATA[";
            static constexpr QStringView cdata_close = u"]]>";
            for (qsizetype i = 0; i < markup.size(); ++i) {
                // The brackets of CDATA are skipped, so that "<", "!" and "[" are not taken for
                // stray characters.
                if (markup.sliced(i).startsWith(cdata_open)) {
                    i += cdata_open.size() - 1;
                    continue;
                }
                if (markup.sliced(i).startsWith(cdata_close)) {
                    i += cdata_close.size() - 1;
                    continue;
                }
                const char16_t c = markup[i].unicode();
                // For a stray character, "=" is left out, since misplaced padding is reported as
                // its own kind of fault.
                const bool found = shows == Base64Fault::Shows::padding
                    ? c == u'='
                    : !blank_in_base64(c) && !in_base64_alphabet(c) && c != u'=';
                if (found)
                    return document_->place_at(file.inner_from + i);
            }
            // When the scan finds nothing, the start of the text stands in.
            return file.text_where;
        }

        static constexpr const char* question_picture
            = "картината в текста на въпроса се пропуска: тестът показва картини само до левите изрази; ако "
              "е за някой от тях, сложете я в неговия подвъпрос";

        // Maps each answer text to the place of the first subquestion that had it.
        std::map<std::string, Place> answered_;
        const Document* document_ = nullptr;
    };

} // namespace

std::optional<Draft> read_moodle_xml(std::string_view text, std::vector<Problem>& problems,
    const ImportOptions& options, std::vector<QuestionFound>* questions)
{
    // A new Reader for each call, so answered_ starts empty for every file.
    return Reader(problems, options, questions).read(text);
}

} // namespace authoring::xml
