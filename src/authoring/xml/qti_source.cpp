// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// Both versions are read by one reader: version 3.0 writes the names of
// version 2.1 with a "qti-" in front and words joined by dashes
// ("qti-simple-match-set" for "simpleMatchSet", "match-max" for "matchMax").
#include "authoring/xml/qti_source.h"

#include "authoring/xml/rich_text.h"
#include "authoring/xml/xml_tree.h"

#include <QStringList>

#include <array>
#include <map>
#include <set>

namespace authoring::xml {

namespace {

    // Reads an assessment item, in either version, into a Draft. read checks the root, collects
    // the interactions under itemBody, requires exactly one match interaction and warns about any
    // others. draft takes the title from the root's attribute and the instructions from the prompt
    // or the text around the interaction, and reads the two simpleMatchSets into lists of Choice.
    // correct_pairs then resolves the correct pairs from the response declaration, counting each
    // use in Choice.paired. Each pair becomes a row with both sides, then each unpaired choice
    // becomes a one-sided row, left ones first; qti_question scans an item quietly without
    // building anything.
    constexpr int left_side = 0;
    constexpr int right_side = 1;

    // "simpleMatchSet" as version 3.0 writes it: "simple-match-set".
    QString dashed(QStringView name)
    {
        // Each capital letter becomes a dash and its lowercase form, so "matchMax" gives
        // "match-max" and "itemBody" gives "item-body".
        QString out;
        for (QChar c : name) {
            if (c.isUpper()) {
                out += QLatin1Char('-');
                out += c.toLower();
            } else {
                out += c;
            }
        }
        return out;
    }

    bool is(const Element& element, QStringView name)
    {
        // "itemBody" matches an element named either "itemBody" or "qti-item-body".
        return element.name == name || element.name == QLatin1String("qti-") + dashed(name);
    }

    const Element* child(const Element& element, QStringView name)
    {
        // Only direct children are searched, and the first match is returned.
        for (const Element& each : element.children)
            if (is(each, name))
                return &each;
        return nullptr;
    }

    std::vector<const Element*> children(const Element& element, QStringView name)
    {
        std::vector<const Element*> found;
        for (const Element& each : element.children)
            if (is(each, name))
                found.push_back(&each);
        return found;
    }

    QString attribute(const Element& element, QStringView name)
    {
        // The older attribute name is tried first; otherwise the dashed form without a prefix is
        // used, so "responseIdentifier" falls back to "response-identifier".
        return element.has_attribute(name) ? element.attribute(name) : element.attribute(dashed(name));
    }

    // Every element under element (itself excluded) that is an interaction,
    // in the order of the file.
    void interactions(const Element& element, std::vector<const Element*>& found)
    {
        // The search does not go inside an element it takes as an interaction, so an interaction
        // nested in another is not collected.
        for (const Element& each : element.children) {
            if (each.name.endsWith(QLatin1String("Interaction"))
                || (each.name.startsWith(QLatin1String("qti-"))
                    && each.name.endsWith(QLatin1String("-interaction"))))
                found.push_back(&each);
            else
                interactions(each, found);
        }
    }

    bool contains(const Element& element, const Element* inner)
    {
        // Compares addresses, not contents, so only that exact element counts.
        if (&element == inner)
            return true;
        for (const Element& each : element.children)
            if (contains(each, inner))
                return true;
        return false;
    }

    bool is_item(const Element& root)
    {
        return is(root, u"assessmentItem");
    }

    struct Choice {
        QString identifier;
        Place where;
        std::string text;
        std::optional<std::string> picture;
        // Set when the choice cannot give a usable text; row copies it into the row's
        // side_refused.
        bool refused = false;
        int paired = 0; // how many correct pairs name it
    };

    class Reader : Reporter {
    public:
        using Reporter::Reporter;

        std::optional<Draft> read(std::string_view text)
        {
            const std::optional<Document> document = read_document(text, problems_);
            if (!document)
                return std::nullopt;
            document_ = &*document;
            const Element& root = document->root;
            if (!is_item(root)) {
                refuse(root.where,
                    "основният таг е " + in_quotes("<" + root.name.toStdString() + ">")
                        + ", а въпросът започва с „<assessmentItem>“ (или „<qti-assessment-item>“): посочете "
                          "файла на въпроса или папката на разопакования пакет");
                return std::nullopt;
            }
            // Without itemBody, found stays empty and the item is refused below as not a matching
            // question, at the root's place.
            const Element* body = child(root, u"itemBody");
            std::vector<const Element*> found;
            if (body)
                interactions(*body, found);
            const Element* match = nullptr;
            const Element* other = nullptr;
            for (const Element* interaction : found) {
                if (!is(*interaction, u"matchInteraction")) {
                    // Only the first non-matching interaction is kept, for the messages below.
                    if (!other)
                        other = interaction;
                    continue;
                }
                // A second match interaction is refused, citing the line of the first.
                if (match) {
                    refuse(interaction->where,
                        "второ съответствие в един въпрос (първото е на ред "
                            + std::to_string(match->where.line)
                            + "): тестът се прави от едно; разделете ги в отделни въпроси");
                    return std::nullopt;
                }
                match = interaction;
            }
            if (!match) {
                // An associate interaction gets its own message, since its single shared list is
                // what differs from a match.
                if (other && is(*other, u"associateInteraction"))
                    refuse(other->where,
                        "въпросът свързва изрази от един общ списък (associateInteraction), а тестът има ляв "
                        "и "
                        "десен списък: направете го въпрос за съответствие между два списъка "
                        "(matchInteraction)");
                else
                    refuse(other ? other->where : root.where,
                        "въпросът не е за съответствие между два списъка (matchInteraction): тестът се прави "
                        "само от такъв въпрос");
                return std::nullopt;
            }
            if (other)
                warn(other->where,
                    "въпросът има и други задачи освен съответствието и те се пропускат: тестът показва само "
                    "съответствието; направете другите отделни въпроси");
            // body is not null here, because match was found under it.
            return draft(root, *body, *match);
        }

    private:
        std::optional<Draft> draft(const Element& root, const Element& body, const Element& match)
        {
            Draft draft;
            draft.wording = Wording::imported;
            draft.row_name = "избор";
            if (root.has_attribute(u"title")) {
                draft.title = one_line(trimmed(root.attribute(u"title")));
                draft.title_where = root.where;
            }
            instructions(draft, body, match);
            const std::vector<const Element*> sets = children(match, u"simpleMatchSet");
            // Exactly two sets are required: the first is taken as the left list and the second as
            // the right.
            if (sets.size() != 2) {
                refuse(match.where,
                    "съответствието има " + std::to_string(sets.size())
                        + (sets.size() == 1 ? " списък" : " списъка")
                        + " с изрази (simpleMatchSet), а трябва да има два: ляв и десен");
                return std::nullopt;
            }
            std::array<std::vector<Choice>, 2> side;
            for (int s : { left_side, right_side })
                for (const Element* choice :
                    children(*sets[static_cast<std::size_t>(s)], u"simpleAssociableChoice"))
                    side[static_cast<std::size_t>(s)].push_back(choice_of(*choice, s));
            const std::optional<std::vector<std::array<std::size_t, 2>>> pairs
                = correct_pairs(root, match, side);
            if (!pairs)
                return std::nullopt;
            // Rows follow the order of the given pairs, not the order of the choices.
            for (const auto& pair : *pairs) {
                const Choice& left = side[left_side][pair[left_side]];
                const Choice& right = side[right_side][pair[right_side]];
                draft.rows.push_back(row({ &left, &right }));
            }
            // Choices in no pair, such as extra right-hand distractors, are appended as one-sided
            // rows, all left ones before the right.
            for (int s : { left_side, right_side })
                for (const Choice& choice : side[static_cast<std::size_t>(s)])
                    if (choice.paired == 0) {
                        std::array<const Choice*, 2> one { nullptr, nullptr };
                        one[static_cast<std::size_t>(s)] = &choice;
                        draft.rows.push_back(row(one));
                    }
            return draft;
        }

        static DraftRow row(std::array<const Choice*, 2> choices)
        {
            DraftRow out;
            // The row's place is the left choice's place when there is one, otherwise the right's.
            out.where = (choices[left_side] ? choices[left_side] : choices[right_side])->where;
            for (int s : { left_side, right_side }) {
                const Choice* choice = choices[static_cast<std::size_t>(s)];
                if (!choice)
                    continue;
                out.text[static_cast<std::size_t>(s)] = choice->text;
                out.text_where[static_cast<std::size_t>(s)] = choice->where;
                out.side_refused = out.side_refused || choice->refused;
                // Only a left choice passes its picture to the row.
                if (s == left_side && choice->picture) {
                    out.picture = choice->picture;
                    out.picture_where = choice->where;
                }
            }
            return out;
        }

        // The prompt of the interaction, or without one the text of the
        // question around it.
        void instructions(Draft& draft, const Element& body, const Element& match)
        {
            PlainText text;
            Place where = body.where;
            // The prompt's inner markup is preferred; otherwise each body child that does not hold
            // the interaction is rewrapped with its bare tag name and joined into one HTML text.
            if (const Element* prompt = child(match, u"prompt")) {
                text = plain_text(document_->inner(*prompt));
                where = prompt->text_where;
            } else {
                QString html;
                for (const Element& each : body.children)
                    if (!contains(each, &match))
                        html += QLatin1Char('<') + each.name + QLatin1Char('>') + document_->inner(each)
                            + QLatin1String("</") + each.name + QLatin1Char('>');
                text = plain_text(html);
            }
            if (text.style_sheet)
                style_sheet_dropped(where);
            if (!text.text.empty()) {
                draft.instructions = text.text;
                draft.instructions_where = where;
            }
            if (!text.images.empty())
                warn(where,
                    "картината в текста на въпроса се пропуска: тестът показва картини само до левите "
                    "изрази; "
                    "ако е за някой от тях, сложете я в неговия избор");
        }

        Choice choice_of(const Element& element, int s)
        {
            Choice choice;
            choice.identifier = attribute(element, u"identifier");
            choice.where = element.where;
            const PlainText text = plain_text(document_->inner(element));
            choice.text = one_line(text.text);
            if (text.style_sheet)
                style_sheet_dropped(element.where);
            if (text.several_lines)
                warn(element.where,
                    "изборът е на няколко реда, а изразът се показва на един: редовете се сливат с интервал; "
                    "проверете дали смисълът се пази");
            if (text.raised_or_lowered)
                warn(element.where, index_lost_warning);
            if (text.images.empty())
                return choice;
            // A picture on the right is refused, but the choice is marked refused only when it has
            // no text, so any text it has still serves as a right expression.
            if (s == right_side) {
                refuse(element.where,
                    "картина в десен израз: тестът показва картини само до левите изрази; махнете картината "
                    "или сменете местата на двата списъка");
                choice.refused = choice.text.empty();
                return choice;
            }
            const HtmlImage& image = text.images.front();
            if (text.images.size() > 1)
                warn(element.where,
                    "изборът има " + std::to_string(text.images.size())
                        + " картини, а до левия израз стои една: взима се първата; махнете другите");
            // An empty text takes the alt text; with no alt text the choice is refused and its
            // text stays empty.
            if (choice.text.empty()) {
                if (image.alt.empty()) {
                    refuse(element.where,
                        "изборът е само картина, без текст и без описание на картината (alt): в списъка "
                        "трябва "
                        "да стои текст; напишете текст в избора или описание на картината");
                    choice.refused = true;
                }
                choice.text = image.alt;
            }
            const std::string source = unescaped_url(image.source);
            // An absolute URL or inline data is refused; the choice keeps its text but gets no
            // picture.
            if (source.find("://") != std::string::npos || source.starts_with("data:")) {
                refuse(element.where,
                    "картината " + in_quotes(source)
                        + " не е файл от пакета (тестът не чете картини от интернет): сложете файла в "
                          "папката на "
                          "въпроса и посочете го по име");
                return choice;
            }
            // The picture is kept as the unescaped path written in the item.
            choice.picture = source;
            return choice;
        }

        // The correct pairs as indexes into the two sides: those of the
        // correct response, or without one the mapped pairs worth points.
        std::optional<std::vector<std::array<std::size_t, 2>>> correct_pairs(
            const Element& root, const Element& match, std::array<std::vector<Choice>, 2>& side)
        {
            const QString response = attribute(match, u"responseIdentifier");
            const Element* declaration = nullptr;
            for (const Element* each : children(root, u"responseDeclaration"))
                if (attribute(*each, u"identifier") == response || !declaration)
                    declaration = each;
            struct Given {
                QString text;
                Place where;
            };
            std::vector<Given> given;
            const Element* correct = declaration ? child(*declaration, u"correctResponse") : nullptr;
            // correctResponse takes precedence; mapping is read only when there is no
            // correctResponse.
            if (correct) {
                for (const Element* value : children(*correct, u"value"))
                    given.push_back({ value->text, value->text_where });
            } else if (const Element* mapping = declaration ? child(*declaration, u"mapping") : nullptr) {
                std::set<QString> scores;
                for (const Element* entry : children(*mapping, u"mapEntry")) {
                    const QString score = attribute(*entry, u"mappedValue").trimmed();
                    // Only entries worth more than 0 points count as correct pairs. Scores are
                    // kept as trimmed text, so "1" and "1.0" count as two different scores.
                    if (score.toDouble() > 0) {
                        given.push_back({ attribute(*entry, u"mapKey"), entry->where });
                        scores.insert(score);
                    }
                }
                if (scores.size() > 1)
                    warn(mapping->where,
                        "двойките носят различни точки, а тестът брои всяка вярна двойка еднакво: проверете "
                        "дали процентът на верните двойки е честна оценка");
            }
            if (given.empty()) {
                refuse(declaration ? declaration->where : match.where,
                    "въпросът не казва кои двойки са верни (няма correctResponse, нито mapping с точки): "
                    "отбележете верните двойки в програмата, която е направила въпроса, и го изнесете "
                    "отново");
                return std::nullopt;
            }
            // emplace keeps the first entry for an identifier, so when both sides use the same
            // identifier it resolves to the left choice.
            std::map<QString, std::pair<int, std::size_t>> by_id;
            for (int s : { left_side, right_side })
                for (std::size_t i = 0; i < side[static_cast<std::size_t>(s)].size(); ++i)
                    by_id.emplace(side[static_cast<std::size_t>(s)][i].identifier, std::pair { s, i });
            std::vector<std::array<std::size_t, 2>> pairs;
            std::array<std::map<std::size_t, Place>, 2> used; // where each choice was paired first
            bool refused = false;
            for (const Given& pair : given) {
                // Each value must hold exactly two identifiers, one from each side, in either
                // order: "R1 L1" and "L1 R1" give the same pair.
                const QStringList ids = pair.text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                const auto a = ids.size() == 2 ? by_id.find(ids[0]) : by_id.end();
                const auto b = ids.size() == 2 ? by_id.find(ids[1]) : by_id.end();
                if (a == by_id.end() || b == by_id.end() || a->second.first == b->second.first) {
                    refuse(pair.where,
                        "двойката " + in_quotes(pair.text.simplified().toStdString())
                            + " не е от един избор отляво и един отдясно: напишете идентификаторите на двата "
                              "избора, разделени с интервал");
                    refused = true;
                    continue;
                }
                std::array<std::size_t, 2> indexes {};
                indexes[static_cast<std::size_t>(a->second.first)] = a->second.second;
                indexes[static_cast<std::size_t>(b->second.first)] = b->second.second;
                auto& left = side[left_side][indexes[left_side]];
                auto& right = side[right_side][indexes[right_side]];
                const auto left_before = used[left_side].find(indexes[left_side]);
                const auto right_before = used[right_side].find(indexes[right_side]);
                // Each choice may stand in one correct pair only; the left side is checked first,
                // and the message cites the line of the earlier pair.
                if (left_before != used[left_side].end() || right_before != used[right_side].end()) {
                    const bool left_again = left_before != used[left_side].end();
                    refuse(pair.where,
                        std::string(left_again ? "левият" : "десният") + " израз "
                            + in_quotes(left_again ? left.text : right.text)
                            + " е вече във вярна двойка на ред "
                            + std::to_string((left_again ? left_before : right_before)->second.line)
                            + ": в теста всеки израз е верен само с един от другия списък; оставете една от "
                              "двете двойки");
                    refused = true;
                    continue;
                }
                used[left_side].emplace(indexes[left_side], pair.where);
                used[right_side].emplace(indexes[right_side], pair.where);
                ++left.paired;
                ++right.paired;
                pairs.push_back(indexes);
            }
            // Without the refused pairs the rules would judge another test.
            if (refused)
                return std::nullopt;
            return pairs;
        }

        const Document* document_ = nullptr;
    };

} // namespace

std::optional<Draft> read_qti(
    std::string_view text, std::vector<Problem>& problems, const ImportOptions& options)
{
    return Reader(problems, options).read(text);
}

std::optional<QtiQuestion> qti_question(std::string_view text)
{
    // The problems of parsing are discarded: a file that cannot be parsed, or is not an item,
    // simply gives nothing.
    std::vector<Problem> ignored;
    const std::optional<Document> document = read_document(text, ignored);
    if (!document || !is_item(document->root))
        return std::nullopt;
    QtiQuestion question;
    question.title = one_line(trimmed(document->root.attribute(u"title")));
    std::vector<const Element*> found;
    // Scans from the root rather than itemBody, and matching is true when any of the interactions
    // found is a match.
    interactions(document->root, found);
    for (const Element* interaction : found)
        question.matching = question.matching || is(*interaction, u"matchInteraction");
    return question;
}

} // namespace authoring::xml
