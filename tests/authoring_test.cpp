// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// Test files: what a valid file builds, and the located message of every rule
// a broken file can break.
#include "authoring/checks.h"
#include "authoring/source.h"
#include "named_rows.h"
#include "support.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>

namespace {

using run::ZOL;

// Picture files as the checker sees them: a few names stand for real images,
// of one colour, or with a dot drawn in their bottom-right corner.
authoring::PictureLoad fake_picture(const std::string& path)
{
    // Describes a fake picture file: its size in pixels, its format, its frame count, and whether
    // a dark dot is drawn in its bottom-right corner. The dot is what makes the part beyond the
    // main window's 103 × 87 picture box differ from the rest. That is why wider.png warns while
    // figure.png, of one colour and even larger, does not.
    struct File {
        int width;
        int height;
        const char* format;
        int frames;
        bool drawn = false;
    };
    // Keys are absolute paths because read passes "/t" as the test's directory, so a file's
    // "pictures/square.png" is looked up as "/t/pictures/square.png". The sizes sit just around
    // the rules' boundaries: 1 to 2184 pixels a side, under 16, the 1280 × 1024 school screen and
    // the 103 × 87 box. The map is built once, on the first call, and shared by every test in this
    // file.
    static const std::map<std::string, File> files = {
        { "/t/pictures/square.png", { 4, 3, "png", 1 } },
        { "/t/pictures/figure.png", { 104, 88, "png", 1 } },
        { "/t/pictures/huge.png", { 3000, 10, "png", 1 } },
        { "/t/pictures/tall.png", { 10, 3000, "png", 1 } },
        { "/t/pictures/scan.png", { 1600, 900, "png", 1 } },
        // A school screen is 1280 × 1024 pixels.
        { "/t/pictures/screen.png", { 1280, 1024, "png", 1 } },
        { "/t/pictures/under-screen.png", { 1279, 1023, "png", 1 } },
        { "/t/pictures/wider-than-screen.png", { 1281, 1024, "png", 1 } },
        { "/t/pictures/taller-than-screen.png", { 1280, 1025, "png", 1 } },
        { "/t/pictures/moving.gif", { 40, 40, "gif", 12 } },
        { "/t/pictures/photo.ppm", { 40, 40, "ppm", 1 } },
        // The main window's picture box shows 103 × 87 pixels of a picture.
        { "/t/pictures/photo.png", { 200, 150, "png", 1, true } },
        { "/t/pictures/box.png", { 103, 87, "png", 1, true } },
        { "/t/pictures/wider.png", { 104, 87, "png", 1, true } },
        { "/t/pictures/taller.png", { 103, 88, "png", 1, true } },
    };
    // Checked before the map, so this path gives a load failure with a reason of its own. The
    // "picture not an image" row expects that reason, rather than the "no such file" one.
    if (path == "/t/pictures/notes.txt")
        return { nullptr, "не е картина, която програмата може да покаже" };
    // Any path the map does not hold counts as missing. The checker is expected to append this
    // reason after the picture's quoted name, as in "картината „pictures/none.png“: няма такъв
    // файл".
    const auto found = files.find(path);
    if (found == files.end())
        return { nullptr, "няма такъв файл" };
    const File& file = found->second;
    // Every fake picture starts as one solid colour of the listed size; only the drawn ones then
    // get a single different pixel.
    auto picture = tk::Picture::filled(file.width, file.height, 0xff336699);
    // The dot goes at (width - 1, height - 1), the last pixel in each direction. For box.png (103
    // × 87) it lies inside the box, so there is no warning; for wider.png (104 × 87) it lies in
    // the column beyond the box, so the warning appears.
    if (file.drawn)
        picture->put(file.width - 1, file.height - 1, 0xff000000);
    // An empty second member means the load succeeded. The format and frame count feed the format
    // refusal (photo.ppm) and the animation warning (moving.gif, 12 frames).
    return { picture, {}, file.format, file.frames };
}

// Every character 10 pixels wide: the default left list shows 187 pixels of
// text (3135 twips), 18 characters.
int fake_width(std::string_view text)
{
    // Counts characters with authoring::characters rather than bytes, so each Cyrillic letter is
    // 10 pixels, not 20. For example, "деветнайсет знака.." has 19 characters, giving 190 pixels,
    // which is over the 187 the left list shows and so triggers the width warning.
    return 10 * authoring::characters(text);
}

// Every test below reads through this one entry point: directory "/t", the fake pictures and the
// fake widths. Line and column numbers in the expectations therefore depend only on the text
// passed in.
authoring::BuiltTest read(const std::string& text)
{
    return authoring::read_toml(text, "/t", fake_picture, fake_width);
}

std::string paired_rows(int n)
{
    std::string text;
    for (int k = 1; k <= n; ++k)
        text += "[[pair]]\nleft = \"L" + std::to_string(k) + "\"\nright = \"R" + std::to_string(k) + "\"\n";
    return text;
}

// One broken file and what its one expected problem looks like. The message is matched as a
// substring, so a row may name only the distinctive part of a longer message with its advice.
struct Broken {
    const char* meaning; // the rule the file breaks
    std::string text;
    int line;
    const char* message; // a part of the message
    // Rows that leave this as refusal expect the test to fail to build. Warning rows expect ok()
    // to stay true.
    authoring::Severity severity = authoring::Severity::refusal;
};
ZT_ROW_PRINTS_ITS_MEANING(Broken)

const std::string head = "title = \"Тест\"\n"; // line 1
const std::string one_pair = "[[pair]]\nleft = \"a\"\nright = \"b\"\n"; // lines 2 to 4

std::vector<Broken> broken_files()
{
    return {
        { "TOML syntax, in toml++'s words", head + "[layout]\nwidth = 12ab\n" + one_pair, 3,
            "синтактична грешка: Error while parsing decimal integer: expected digit, saw 'a': "
            "проверете този ред" },
        // Syntax errors in a teacher's words.
        { "text without its closing quote, the next line a new key",
            head + "[[pair]]\nleft = \"сержант\nright = \"b\"\n", 3,
            "текстът „сержант“ няма затваряща кавичка: допишете \" в края му" },
        { "opening quote alone", head + "[[pair]]\nleft = \"\nright = \"b\"\n", 3,
            "кавичката \" на този ред няма затваряща: допишете текста и \" след него" },
        { "text of several lines never closed", head + "instructions = \"\"\"Свържете\n" + one_pair, 2,
            "текстът, започнат с \"\"\" на този ред, не е затворен до края на файла" },
        { "text closed by a typographic quote", head + "[[pair]]\nleft = \"сержант“\nright = \"b\"\n", 3,
            "текстът започва с права кавичка \", а завършва с печатна “: пишете и двете прави, left = "
            "\"сержант\"" },
        { "typographic quotes around a value", head + "[[pair]]\nleft = „сержант“\nright = \"b\"\n", 3,
            "стойността „сержант“ е в печатни кавички, а трябва да е в прави: пишете left = \"сержант\"" },
        { "backslash in a path: an unknown escape",
            head + one_pair + "picture = \"kartinki\\kartinka.png\"\n", 5,
            "обратната наклонена черта в „kartinki\\kartinka.png“ започва специален знак, "
            "а „\\k“ не е такъв: в пътищата пишете / (kartinki/kartinka.png), "
            "а за самата \\ пишете \\\\" },
        { "backslash in a path: a valid escape that makes a control character",
            head + one_pair + "picture = \"kartinki\\bulgaria.png\"\n", 5,
            "обратната наклонена черта в „kartinki\\bulgaria.png“ прави от „\\b“ управляващ знак (U+0008)" },
        { "backslash in a path: a line break", head + one_pair + "picture = \"kartinki\\novi.png\"\n", 5,
            "прави от „\\n“ управляващ знак (U+000A)" },
        { "backslash in a text that is no path: its control character is only warned about",
            head + "[[pair]]\nleft = \"a\"\nexplanation = [\"ред\", \"\\u0007звън\"]\nright = \"b\"\n", 4,
            "в реда от обяснението „\\u0007звън“ има управляващ знак U+0007", authoring::Severity::warning },
        { "backslash before the closing quote", head + one_pair + "picture = \"C:\\kartinki\\\"\n", 5,
            "обратната наклонена черта в „C:\\kartinki\\“ прави затварящата кавичка част от текста" },
        { "unquoted text", "title = ж\n" + one_pair, 1,
            "текстът „ж“ трябва да е в кавички: пишете title = \"ж\"" },
        { "quotes inside a text", head + "[[pair]]\nleft = \"Той каза \"здрасти\"\"\nright = \"b\"\n", 3,
            "след затварящата кавичка на текста стои още „здрасти\"\"“: ако кавичките са част от текста, "
            "пишете \\\" или „ “" },
        { "missing value", head + "[[pair]]\nleft =\nright = \"b\"\n", 3,
            "след „left =“ липсва стойност: пишете текста в кавички, например left = \"…\"" },
        { "missing =", head + "[[pair]]\nleft \"a\"\nright = \"b\"\n", 3,
            "след ключа „left“ липсва знакът =: пишете left = \"a\"" },
        { "colon instead of =", head + "[[pair]]\nleft: \"a\"\nright = \"b\"\n", 3,
            "след ключа „left“ стои „:“, а трябва „=“: пишете left = \"a\"" },
        { "key of several words", head + "[[pair]]\nleft side = \"a\"\nright = \"b\"\n", 3,
            "ключът „left side“ е от няколко думи" },
        { "key with a sign no key can hold", head + "[[pair]]\nleft! = \"a\"\nright = \"b\"\n", 3,
            "в ключа „left!“ стои „!“, а ключът е от латински букви, цифри, _ и -" },
        { "two keys on one line", head + "[[pair]]\nleft = \"a\", right = \"b\"\n", 3,
            "на един ред може да стои само един ключ: преместете „right = \"b\"“ на нов ред" },
        { "two lines run together", head + "[[pair]]\nleft = \"a\"right = \"b\"\n", 3,
            "на един ред може да стои само един ключ: преместете „right = \"b\"“ на нов ред" },
        { "invisible control character in a text", head + "[[pair]]\nleft = \"a\x01\"\nright = \"b\"\n", 3,
            "тук стои невидим управляващ знак (U+0001): махнете го" },
        { "key in Cyrillic", head + "[[pair]]\nляво = \"а\"\nright = \"b\"\n", 3,
            "ключът „ляво“ трябва да е на латиница: left" },
        { "key in Cyrillic at the top", "Заглавие = \"Тест\"\n" + one_pair, 1,
            "ключът „Заглавие“ трябва да е на латиница: title" },
        { "unknown key in Cyrillic", head + "[[pair]]\nябълка = \"а\"\nright = \"b\"\n", 3,
            "ключът „ябълка“ трябва да е на латиница: тук може да стоят „left“, „right“, „explanation“, "
            "„picture“" },
        { "Latin key with a Cyrillic letter", head + "[[pair]]\nl\u0435ft = \"а\"\nright = \"b\"\n", 3,
            "трябва да е изцяло на латиница, а в него има „\u0435“ (U+0435): пишете left" },
        { "table in Cyrillic", head + one_pair + "[[двойка]]\nleft = \"c\"\nright = \"d\"\n", 5,
            "заглавието „[[двойка]]“ трябва да е на латиница: [[pair]]" },
        { "table without a name, a comment after one [", head + "[#\n" + one_pair, 2,
            "след „[“ липсва името на таблицата: пишете [[pair]] за ред с двойка или [layout] за изгледа" },
        { "table without a name, a comment after two [[", head + one_pair + "[[ #x\n", 5,
            "след „[“ липсва името на таблицата" },
        { "table name that begins with a sign", head + "[=pair]\n" + one_pair, 2,
            "името на таблицата не може да започва с „=“" },
        // A value that breaks an assumption inside toml++ 3.3.0 rather than giving it a syntax error.
        { "value that is neither a number nor a text", head + "[layout]\nwidth = 02-'----=- 4\n" + one_pair,
            3, "стойността на „width“ не може да се прочете: числата се пишат само с цифри" },
        { "[pair] twice", head + "[pair]\nleft = \"a\"\nright = \"b\"\n[pair]\nleft = \"c\"\nright = \"d\"\n",
            2, "„[pair]“ е с единични скоби: всеки ред с двойка започва с [[pair]]" },
        { "[pair] before [[pair]]", head + "[pair]\nleft = \"a\"\nright = \"b\"\n" + one_pair, 2,
            "„[pair]“ е с единични скоби" },
        { "[[pair] without its last bracket", head + "[[pair]\nleft = \"a\"\nright = \"b\"\n", 2,
            "„[[pair]“ трябва да е [[pair]], с по две квадратни скоби от двете страни" },
        { "[layout] twice", head + "[layout]\nwidth = 11250\n[layout]\nwidth = 11000\n" + one_pair, 4,
            "„[layout]“ стои два пъти, на редове 2 и 4: слейте двете в едно" },
        { "same key twice in one row", head + "[[pair]]\nleft = \"a\"\nright = \"b\"\nleft = \"c\"\n", 5,
            "„left“ стои два пъти в един [[pair]], на редове 3 и 5: ако тук започва нов ред с двойка, пишете "
            "[[pair]] на реда пред него" },
        { "key of a row before the first [[pair]]", head + "left = \"a\"\nright = \"b\"\n" + one_pair, 2,
            "„left“ стои преди първия [[pair]], извън ред с двойка: пишете [[pair]] на реда пред него" },
        { "key of a row repeated before the first [[pair]]",
            head + "left = \"a\"\nright = \"b\"\nleft = \"c\"\n" + one_pair, 4,
            "„left“ стои два пъти извън [[pair]], на редове 2 и 4" },
        { "key of a row in [layout]", head + "[layout]\nwidth = 11250\nleft = \"x\"\n" + one_pair, 4,
            "„left“ стои в [layout], а не в ред с двойка" },
        { "title inside a row", one_pair + "title = \"Тест\"\n", 4,
            "„title“ стои в [[pair]], а мястото му е в началото на файла" },
        // Files that are no UTF-8.
        { "UTF-16 with its byte-order mark", std::string("\xFF\xFEt\0i\0t\0l\0e\0", 12), 1,
            "файлът не е в UTF-8, а в UTF-16: запишете го като UTF-8 (в Notepad: „Запиши като“ → Кодиране: "
            "UTF-8)" },
        { "a byte that is no UTF-8", head + one_pair + "right = \"\xE0\"\n", 5,
            "байтът 0xE0 тук не е част от знак в UTF-8" },
        { "unknown key, with the likely one", head + "[[pair]]\nleft = \"a\"\nrigth = \"b\"\n", 4,
            "непознат ключ „rigth“ в [[pair]]: навярно е „right“" },
        { "unknown key at the top", "titel = \"x\"\n" + head + one_pair, 1,
            "непознат ключ „titel“ в началото на файла: навярно е „title“" },
        { "missing title", one_pair, 1, "тестът няма заглавие" },
        { "empty title", "title = \"\"\n" + one_pair, 1, "стойността на „title“ е празна" },
        { "title not a text", "title = 12\n" + one_pair, 1,
            "стойността на „title“ трябва да е текст в кавички" },
        { "no left expression", head + "[[pair]]\nright = \"b\"\n", 1, "тестът няма нито един ляв израз" },
        { "no right expression", head + "[[pair]]\nleft = \"a\"\n", 1, "тестът няма нито един десен израз" },
        { "no rows at all", head, 1, "тестът няма нито един ляв израз" },
        { "more than 10922 on a side", head + paired_rows(10922) + "[[pair]]\nright = \"extra\"\n",
            3 * 10922 + 3, "повече от 10922 десни израза (файлът има 10923)" },
        { "empty expression", head + "[[pair]]\nleft = \"\"\nright = \"b\"\n", 3,
            "стойността на „left“ е празна" },
        { "expression with a line break", head + "[[pair]]\nleft = \"a\"\nright = \"b\\nc\"\n", 4,
            "стойността на „right“ съдържа нов ред" },
        { "expression not a text", head + "[[pair]]\nleft = 5\nright = \"b\"\n", 3,
            "стойността на „left“ трябва да е текст в кавички" },
        { "same left text twice, both lines named",
            head + one_pair + "[[pair]]\nleft = \"a\"\nright = \"c\"\n", 6,
            "левият израз „a“ стои два пъти, на редове 3 и 6" },
        { "same text in a one-sided row above a row with both sides",
            head + "[[pair]]\nleft = \"a\"\n" + one_pair, 5,
            "левият израз „a“ стои два пъти, на редове 3 и 5" },
        { "same right text twice", head + one_pair + "[[pair]]\nright = \"b\"\n", 6,
            "десният израз „b“ стои два пъти, на редове 4 и 6" },
        { "one-sided rows on both sides",
            head + one_pair + "[[pair]]\nleft = \"x\"\n[[pair]]\nright = \"y\"\n", 7,
            "този [[pair]] има само десен израз, а този на ред 5 има само ляв" },
        { "row with neither side", head + one_pair + "[[pair]]\n", 5,
            "този [[pair]] няма нито „left“, нито „right“" },
        { "explanation without a left expression",
            head + one_pair + "[[pair]]\nright = \"c\"\nexplanation = [\"x\"]\n", 7,
            "този [[pair]] има обяснение, но няма ляв израз" },
        { "picture on left expression 31", head + paired_rows(31) + "picture = \"pictures/square.png\"\n",
            2 + 3 * 31,
            "левият израз на този ред е номер 31 и има картина, а такива може да имат само левите изрази от "
            "1 до 30" },
        { "explanation line with a line break",
            head + "[[pair]]\nleft = \"a\"\nright = \"b\"\nexplanation = [\"x\", \"y\\r\\nz\"]\n", 5,
            "ред от обяснението съдържа нов ред" },
        { "missing picture", head + one_pair + "picture = \"pictures/none.png\"\n", 5,
            "картината „pictures/none.png“: няма такъв файл" },
        { "picture not an image", head + one_pair + "picture = \"pictures/notes.txt\"\n", 5,
            "не е картина, която програмата може да покаже" },
        { "picture too large", head + one_pair + "picture = \"pictures/huge.png\"\n", 5,
            "е 3000 × 10 пиксела, а трябва да е от 1 до 2184 пиксела във всяка посока" },
        { "picture too tall", head + one_pair + "picture = \"pictures/tall.png\"\n", 5,
            "е 10 × 3000 пиксела, а трябва да е от 1 до 2184 пиксела във всяка посока" },
        { "width not a positive whole number", head + "[layout]\nwidth = 0\n" + one_pair, 3,
            "„width“ трябва да е цяло положително число туипове" },
        { "width not whole", head + "[layout]\nwidth = 11250.5\n" + one_pair, 3,
            "„width“ трябва да е цяло положително число туипове" },
        { "list geometry not two numbers", head + "[layout]\nleft_list = [1120]\n" + one_pair, 3,
            "„left_list“ трябва да е две числа" },
        { "negative list edge", head + "[layout]\nright_list = [-5, 100]\n" + one_pair, 3,
            "левият край в „right_list“ трябва да е цяло положително число" },
        { "list wider than the window", head + "[layout]\nwidth = 9000\n" + one_pair, 2,
            "десният списък (4360 + 4575 туипа) не се побира в прозореца, който отвътре е широк 8910 туипа" },
        { "unknown layout key", head + "[layout]\nheight = 5000\n" + one_pair, 3,
            "непознат ключ „height“ в [layout]: тук може да стоят само „width“, „left_list“, „right_list“" },
        { "package name with capitals and blanks", "name = \"Автори и творби\"\n" + head + one_pair, 1,
            "името „Автори и творби“ не става за име на пакет" },
        { "package name the editor's program takes", "name = \"editor\"\n" + head + one_pair, 1,
            "името „editor“ е запазено за редактора на тестове (програмата zol-editor)" },
        { "version that does not begin with a digit", "version = \"v2\"\n" + head + one_pair, 1,
            "версията „v2“ не става за версия на пакет: започнете с цифра и пишете само цифри, точки и "
            "латински "
            "букви, например version = \"1.1\"" },
        { "package name written empty", head + "name = \"\"\n" + one_pair, 2,
            "стойността на „name“ е празна: впишете име, например name = \"avtori-i-tvorbi\", или махнете "
            "реда" },
        { "package name that ends with a hyphen", "name = \"avtori-\"\n" + head + one_pair, 1,
            "името „avtori-“ не става за име на пакет: то не може да започва или да завършва с тире" },
        { "version written empty", head + "version = \"\"\n" + one_pair, 2,
            "стойността на „version“ е празна" },
        { "pair written as a plain table", head + "[pair]\nleft = \"a\"\nright = \"b\"\n", 2,
            "„pair“ трябва да е списък от редове: пишете [[pair]]" },
        { "two expressions alike but for a Latin letter",
            head + one_pair + "[[pair]]\nleft = \"вода\"\nright = \"c\"\n[[pair]]\nleft = \"вoда\"\n", 9,
            "левият израз „вoда“ на ред 9 изглежда като „вода“ на ред 6: ред 9 съдържа латинско „o“ (U+006F) "
            "вместо кирилско „о“ (U+043E); махнете единия или ги направете различни на вид" },
        { "two expressions equal once normalized",
            head + "[[pair]]\nleft = \"a\"\nright = \"чай\"\n[[pair]]\nright = \"чаи\u0306\"\n", 6,
            "десният израз „чаи\u0306“ на ред 6 е същият като „чай“ на ред 4, но е написан с „и“ и отделен "
            "знак "
            "U+0306 вместо с кирилско „й“ (U+0439)" },
        { "two expressions that differ by a blank at the end",
            head + "[[pair]]\nleft = \"a\"\nright = \"хляб\"\n[[pair]]\nleft = \"c\"\nright = \"хляб \"\n", 7,
            "десният израз „хляб “ на ред 7 се различава от „хляб“ на ред 4 само по интервал накрая" },
        { "more right expressions than Оцени allows",
            head + paired_rows(5) + "[[pair]]\nright = \"R6\"\n[[pair]]\nright = \"R7\"\n", 18,
            "„Оцени“ никога няма да стане достъпен: при 5 леви и 7 десни израза ученикът може да запише "
            "най-много 5 двойки" },
        { "picture in a format other than the four", head + one_pair + "picture = \"pictures/photo.ppm\"\n",
            5,
            "картината „pictures/photo.ppm“ е във формат PPM, а програмата приема само PNG, JPEG, BMP и "
            "GIF" },
        { "title of blanks only", "title = \"   \"\n" + one_pair, 1, "заглавието е само от интервали" },
        // Warnings: the test is still built.
        { "word of Latin and Cyrillic letters", head + "[[pair]]\nleft = \"H2O\"\nright = \"чиста вoда\"\n",
            4, "думата „вoда“ в десния израз смесва кирилски и латински букви (латинско „o“ (U+006F))",
            authoring::Severity::warning },
        { "blank at the start of an expression", head + "[[pair]]\nleft = \" кадет\"\nright = \"b\"\n", 3,
            "левият израз „ кадет“ започва с интервал", authoring::Severity::warning },
        { "tab inside an expression", head + "[[pair]]\nleft = \"a\"\nright = \"хляб\tмляко\"\n", 4,
            "в десния израз „хляб\\tмляко“ има табулация: на екрана тя не се вижда или изглежда като празно "
            "място; заменете я с интервал",
            authoring::Severity::warning },
        { "invisible character inside an expression",
            head + "[[pair]]\nleft = \"во\u00adда\"\nright = \"b\"\n", 3,
            "в левия израз „во\u00adда“ има невидим знак U+00AD", authoring::Severity::warning },
        { "control character in the instructions, whose line breaks are fine",
            head + "instructions = \"\"\"\nпърви ред\nвтори\\bред\n\"\"\"\n" + one_pair, 2,
            "в реда „втори\\u0008ред“ от указанията има управляващ знак U+0008",
            authoring::Severity::warning },
        { "expression wider than its list",
            head + "[[pair]]\nleft = \"деветнайсет знака..\"\nright = \"b\"\n", 3,
            "левият израз „деветнайсет знака..“ е широк 190 пиксела, а левият списък показва 187 пиксела "
            "текст",
            authoring::Severity::warning },
        { "picture larger than a school screen", head + one_pair + "picture = \"pictures/scan.png\"\n", 5,
            "картината „pictures/scan.png“ е 1600 × 900 пиксела: прозорецът ѝ няма да се побере на училищен "
            "екран от 1280 × 1024 пиксела",
            authoring::Severity::warning },
        { "picture under 16 pixels a side", head + one_pair + "picture = \"pictures/square.png\"\n", 5,
            "картината „pictures/square.png“ е 4 × 3 пиксела: под 16 пиксела", authoring::Severity::warning },
        { "animated picture", head + one_pair + "picture = \"pictures/moving.gif\"\n", 5,
            "картината „pictures/moving.gif“ е движеща се (12 кадъра), а програмата показва само първия "
            "кадър",
            authoring::Severity::warning },
        { "lists that overlap", head + "[layout]\nright_list = [4000, 4575]\n" + one_pair, 3,
            "левият и десният списък се застъпват с 255 туипа: левият е от 1120 до 4255, а десният от 4000 "
            "до "
            "8575 туипа, и единият закрива част от другия; увеличете първото число на „right_list“ или "
            "намалете "
            "второто на „left_list“ в [layout]",
            authoring::Severity::warning },
        { "picture larger than the main window's picture box",
            head + one_pair + "picture = \"pictures/photo.png\"\n", 5,
            "картината „pictures/photo.png“ е 200 × 150 пиксела, а полето за картина в главния прозорец "
            "показва само горния ѝ ляв ъгъл, 103 × 87 пиксела; останалото ученикът вижда едва когато щракне "
            "върху полето",
            authoring::Severity::warning },
        { "title over 120 characters", "title = \"" + std::string(121, 'x') + "\"\n" + one_pair, 1,
            "заглавието е дълго 121 знака, повече от 120", authoring::Severity::warning },
    };
}

// Each broken rule, a test of its own, named by the rule.
class BrokenFile : public testing::TestWithParam<Broken> { };

// Reads the row's text, then checks the build outcome and finds the problem whose message holds
// the row's part.
TEST_P(BrokenFile, IsLocatedAndNamed)
{
    const Broken& row = GetParam();
    // The whole file is read in one call; problems of every kind arrive together in test.problems.
    const authoring::BuiltTest test = read(row.text);
    // A warning alone leaves the test usable.
    ASSERT_EQ(test.ok(), row.severity == authoring::Severity::warning);
    // Stays false if no problem holds the row's part. That catches a rule that fired with other
    // words or did not fire at all.
    bool found = false;
    // Every matching problem is checked, not only the first. If two problems share the part, both
    // must sit on the row's line with the row's severity.
    for (const authoring::Problem& problem : test.problems) {
        if (problem.message.find(row.message) != std::string::npos) {
            found = true;
            EXPECT_EQ(problem.line, row.line) << problem.message;
            // Only the line is fixed by each row. The column is checked merely to be a real
            // 1-based position.
            EXPECT_GE(problem.column, 1);
            EXPECT_EQ(problem.severity, row.severity) << problem.message;
        }
    }
    // Printing the first problem in its file:line:column form shows which rule fired instead of
    // the expected one.
    EXPECT_TRUE(found) << "first problem: " << authoring::located("t.toml", test.problems.front());
}

INSTANTIATE_TEST_SUITE_P(TomlSource, BrokenFile, testing::ValuesIn(broken_files()), zt::ByMeaningWords());

// Each limit a rule draws, at its boundary and one past it: whether the
// message is there.
struct Limit {
    // Names the instance, as for Broken.
    const char* meaning;
    std::string text;
    // Matched as a substring; a broad part such as "името" asserts that no message of that kind
    // appears at all.
    const char* message; // a part of the message
    // True when the boundary is crossed and the message must appear, false when the value is still
    // within the rule.
    bool said;
};

class RuleLimit : public testing::TestWithParam<Limit> { };

// Only presence is checked here. Line and severity of these messages are covered by the
// broken-file rows.
TEST_P(RuleLimit, IsDrawnWhereTheRuleSays)
{
    const Limit& row = GetParam();
    const authoring::BuiltTest test = read(row.text);
    // Searches every problem, so a limit is judged regardless of other problems the same file may
    // raise.
    const bool said = std::any_of(test.problems.begin(), test.problems.end(),
        [&](const authoring::Problem& p) { return p.message.find(row.message) != std::string::npos; });
    // On a mismatch, shows the first problem's message, if there is one, to show what was said
    // instead.
    EXPECT_EQ(said, row.said) << (test.problems.empty() ? "" : test.problems.front().message);
}

std::vector<Limit> limits()
{
    // 1 + 48 + 1 = 50 characters, beginning and ending with a letter. The hyphen rule cannot fire,
    // so only length decides; appending "b" gives 51.
    const std::string name50 = "a" + std::string(48, '-') + "a";
    // "1." plus 30 zeros is 32 characters and begins with a digit. One more zero makes 33 and
    // crosses the version limit.
    const std::string version32 = "1." + std::string(30, '0');
    // The left list ends at 1120 + 3135 = 4255 twips; the right one at 4360 + 4575 = 8935, which a window
    // of 9025 holds inside its frame of 90.
    return {
        { "lists that touch", head + "[layout]\nright_list = [4255, 4575]\n" + one_pair, "застъпват", false },
        { "lists that share one twip", head + "[layout]\nright_list = [4254, 4575]\n" + one_pair,
            "се застъпват с 1 туип:", true },
        { "list that ends at the window's inner edge", head + "[layout]\nwidth = 9025\n" + one_pair,
            "не се побира", false },
        { "list one twip beyond it", head + "[layout]\nwidth = 9024\n" + one_pair, "не се побира", true },
        { "picture the size of the picture box", head + one_pair + "picture = \"pictures/box.png\"\n",
            "показва само горния ѝ ляв ъгъл", false },
        { "picture a pixel wider", head + one_pair + "picture = \"pictures/wider.png\"\n",
            "показва само горния ѝ ляв ъгъл", true },
        { "picture a pixel taller", head + one_pair + "picture = \"pictures/taller.png\"\n",
            "показва само горния ѝ ляв ъгъл", true },
        { "larger picture whose part beyond the box is a margin of one colour",
            head + one_pair + "picture = \"pictures/figure.png\"\n", "показва само горния ѝ ляв ъгъл",
            false },
        { "package name of 50 characters", "name = \"" + name50 + "\"\n" + head + one_pair, "името", false },
        { "package name of 51 characters", "name = \"" + name50 + "b\"\n" + head + one_pair,
            "е дълго 51 знака, а името на пакет може да е най-много 50", true },
        { "version of 32 characters", "version = \"" + version32 + "\"\n" + head + one_pair, "версията",
            false },
        { "version of 33 characters", "version = \"" + version32 + "0\"\n" + head + one_pair,
            "е дълга 33 знака, а версията на пакет може да е най-много 32", true },
        { "title of 119 characters", "title = \"" + std::string(119, 'x') + "\"\n" + one_pair,
            "заглавието е дълго", false },
        { "title of 120 characters", "title = \"" + std::string(120, 'x') + "\"\n" + one_pair,
            "заглавието е дълго", false },
        { "title of 121 characters", "title = \"" + std::string(121, 'x') + "\"\n" + one_pair,
            "заглавието е дълго 121 знака, повече от 120", true },
        { "picture a pixel under a school screen each way",
            head + one_pair + "picture = \"pictures/under-screen.png\"\n", "училищен екран", false },
        { "picture the size of a school screen", head + one_pair + "picture = \"pictures/screen.png\"\n",
            "училищен екран", false },
        { "picture a pixel wider than a school screen",
            head + one_pair + "picture = \"pictures/wider-than-screen.png\"\n",
            "е 1281 × 1024 пиксела: прозорецът ѝ няма да се побере на училищен екран", true },
        { "picture a pixel taller than a school screen",
            head + one_pair + "picture = \"pictures/taller-than-screen.png\"\n",
            "е 1280 × 1025 пиксела: прозорецът ѝ няма да се побере на училищен екран", true },
        { "10921 expressions a side", head + paired_rows(content::max_expressions - 1), "повече от 10922",
            false },
        { "10922 expressions a side", head + paired_rows(content::max_expressions), "повече от 10922",
            false },
        { "10923 right expressions",
            head + paired_rows(content::max_expressions) + "[[pair]]\nright = \"extra\"\n",
            "повече от 10922 десни израза (файлът има 10923)", true },
    };
}

// Registered under the same suite name as BrokenFile, so both groups of rows run together as
// TomlSource.
INSTANTIATE_TEST_SUITE_P(TomlSource, RuleLimit, testing::ValuesIn(limits()), zt::ByMeaningWords());

// The limits themselves are within the rules: left expression 30 with an
// explanation and a picture, a layout number of 32767, and instructions
// written with CR LF, which keep one CR a line.
TEST(TomlSource, TheLimitsThemselvesAreAccepted)
{
    // Row 30's keys after its right expression, the explanation and the picture, belong to that
    // last [[pair]]. Left expression 30, the highest that may carry a picture, is accepted with
    // both.
    const authoring::BuiltTest thirty
        = read(head + paired_rows(30) + "explanation = [\"x\"]\npicture = \"pictures/square.png\"\n");
    ASSERT_TRUE(thirty.ok()) << authoring::located("t", thirty.problems.front());
    // otgowor is indexed by the left expression's number, so index 30 holds expression 30's
    // explanation lines.
    EXPECT_EQ(thirty.content.otgowor[30], std::vector<std::string> { "x" });
    // A non-empty graphika entry at the same number means the picture was loaded and stored.
    EXPECT_TRUE(thirty.content.graphika[30]);

    // Window width 32767 sits exactly at the limit and must build, not be refused.
    const authoring::BuiltTest widest = read(head + "[layout]\nwidth = 32767\n" + one_pair);
    ASSERT_TRUE(widest.ok()) << authoring::located("t", widest.problems.front());
    // danni3[1] holds the window width as text, in the order danni3 keeps: title, width, left
    // edge, left width, right edge, right width.
    EXPECT_EQ(widest.content.danni3[1], "32767");

    // The TOML escapes give the value CR LF line ends already. The built instructions keep each as
    // one CR LF rather than gaining a second CR.
    const authoring::BuiltTest crlf = read("instructions = \"първи\\r\\nвтори\\r\\n\"\n" + head + one_pair);
    ASSERT_TRUE(crlf.ok()) << authoring::located("t", crlf.problems.front());
    // The value ends in CR LF already, so nothing more is appended, unlike the instructions in
    // ValidFileBuildsThePackageInRowOrder.
    EXPECT_EQ(crlf.content.ukazanie, "първи\r\nвтори\r\n");
}

TEST(TomlSource, NameAndVersionOfThePackage)
{
    // A file without name builds a package whose name is empty.
    EXPECT_EQ(read(head + one_pair).name, "");
    // A file without version gets "1.0".
    EXPECT_EQ(read(head + one_pair).version, "1.0");
    const authoring::BuiltTest named
        = read("name = \"avtori-i-tvorbi\"\nversion = \"2.1\"\n" + head + one_pair);
    ASSERT_TRUE(named.ok());
    EXPECT_EQ(named.name, "avtori-i-tvorbi");
    EXPECT_EQ(named.version, "2.1");
    // Accepted names use lowercase Latin letters and digits, with hyphens only inside; a name may
    // begin with a digit, as "7klas" does.
    for (const char* name : { "a", "avtori-i-tvorbi", "7klas" })
        EXPECT_TRUE(authoring::is_package_name(name)) << name;
    // Refused: empty, a hyphen at either end, a capital, an underscore, Cyrillic letters and a
    // blank.
    for (const char* name : { "", "-a", "a-", "Avtori", "avtori_i", "автори", "a b" })
        EXPECT_FALSE(authoring::is_package_name(name)) << name;
}

// Whatever a text holds, a message shows it on one line and in valid UTF-8.
TEST(TomlSource, MessagesShowControlCharactersAndBrokenBytesEscaped)
{
    EXPECT_EQ(authoring::shown("kartinki\bulgaria.png"), "kartinki\\u0008ulgaria.png");
    EXPECT_EQ(authoring::shown("хляб\t\r\n"), "хляб\\t\\u000D\\u000A");
    // 0xFF can start no UTF-8 character and is shown as the byte \xFF. C2 85 is valid UTF-8 for
    // the control character U+0085, so it is shown as a code point. The valid "ж" after them
    // passes unchanged.
    EXPECT_EQ(authoring::shown("\xff\xc2\x85ж"), "\\xFF\\u0085ж");
    // The braced Problem is line, column, message and severity. located puts them in
    // file:line:column: form with the word for the severity, and escapes DEL (0x7F) inside the
    // message too.
    EXPECT_EQ(authoring::located("t.toml", { 2, 3, "„\x7f“", authoring::Severity::warning }),
        "t.toml:2:3: внимание: „\\u007F“");
    // A long text is quoted by its first characters, never whole.
    const std::string hundred = [] {
        std::string text;
        // Builds a text exactly max_quoted_characters long, counted in characters: each "ж" is one
        // character of two bytes.
        for (std::size_t i = 0; i < authoring::max_quoted_characters; ++i)
            text += "ж";
        return text;
    }();
    // A text at the limit is quoted whole, with no ellipsis.
    EXPECT_EQ(authoring::in_quotes(hundred), "„" + hundred + "“");
    // Past the limit only the first max_quoted_characters are kept and "…" marks the cut. The
    // quote has the same head however long the rest, even 50 million bytes.
    EXPECT_EQ(authoring::in_quotes(hundred + std::string(50'000'000, 'a')), "„" + hundred + "…“");
}

// The reading goes on past each problem, so a file with four faults reports four, sorted by
// position.
TEST(TomlSource, EveryProblemOfAFileIsReportedInFileOrder)
{
    const authoring::BuiltTest test
        = read("[[pair]]\nleft = \"\"\nrigth = \"b\"\n"
               "[[pair]]\nleft = \"c\"\nright = \"d\"\npicture = \"pictures/none.png\"\n");
    // Compared as located strings, so both the order and each line:column are checked at once.
    std::vector<std::string> lines;
    for (const authoring::Problem& problem : test.problems)
        lines.push_back(authoring::located("t.toml", problem));
    // The missing title belongs to the whole file and is placed at 1:1, ahead of the rest. Columns
    // point at the value: `left = "` puts the quote at column 8 and `picture = "` at column 11.
    // The unknown key is placed at its start, column 1.
    EXPECT_EQ(lines,
        (std::vector<std::string> {
            "t.toml:1:1: грешка: тестът няма заглавие: напишете title = \"…\" в началото на файла",
            "t.toml:2:8: грешка: стойността на „left“ е празна: впишете текста между кавичките или махнете "
            "реда",
            "t.toml:3:1: грешка: непознат ключ „rigth“ в [[pair]]: навярно е „right“; поправете името",
            "t.toml:7:11: грешка: картината „pictures/none.png“: няма такъв файл",
        }));
}

TEST(TomlSource, ValidFileBuildsThePackageInRowOrder)
{
    // Three rows, of which the first has only a left. The second carries an explanation, including
    // an empty line, and a picture. The third differs from the second's left only by case and a
    // trailing blank, which are no look-alikes.
    const authoring::BuiltTest test
        = read("title = \" Заглавие \"\n"
               "instructions = \"\"\"\nпърви ред\r\nвтори ред \"\"\"\n"
               "[layout]\nright_list = [4400, 4500]\n"
               "[[pair]]\nleft = \"кадет\"\n"
               "[[pair]]\nleft = \"сержант \"\nright = \"подофицер\"\n"
               "explanation = [\"ред 1\", \"\"]\npicture = \"pictures/square.png\"\n"
               "[[pair]]\nleft = \"Сержант\"\nright = \"мичман\"\n");
    // The blanks around the title and in "сержант " are only warnings, so the build still
    // succeeds.
    ASSERT_TRUE(test.ok()) << authoring::located("t.toml", test.problems.front());
    // A shortcut to the built package, which every check below reads.
    const content::Content& c = test.content;
    // Rows with both sides first, then the left-only row; texts exactly as written.
    EXPECT_EQ(c.danni0, (std::vector<std::string> { "сержант ", "Сержант", "кадет" }));
    // Only the two rows with a right contribute to the right list, in row order.
    EXPECT_EQ(c.danni1, (std::vector<std::string> { "подофицер", "мичман" }));
    // [layout] gave only right_list, so width 11250 and the left list's 1120 and 3135 are the
    // defaults. Each right_list number takes its place: edge 4400, width 4500.
    EXPECT_EQ(c.danni3, (std::vector<std::string> { " Заглавие ", "11250", "1120", "3135", "4400", "4500" }));
    // The first line's own CR LF stays single. The line break before the closing """ is absent in
    // the source, yet the built text still ends in CR LF after "втори ред ".
    EXPECT_EQ(c.ukazanie, "първи ред\r\nвтори ред \r\n");
    // Left expression 1 has the explanation lines and the picture.
    ASSERT_EQ(c.otgowor.size(), 31u);
    // The flag list has 42 entries. Entry k is "1" when left expression k has an explanation: here
    // only expression 1, "сержант ", which came first in danni0.
    EXPECT_EQ(c.otgowor[0].size(), 42u);
    EXPECT_EQ(c.otgowor[0][1], "1");
    EXPECT_EQ(c.otgowor[0][2], "0");
    // Explanation lines are kept as written, including the empty second line.
    EXPECT_EQ(c.otgowor[1], (std::vector<std::string> { "ред 1", "" }));
    // The picture flags are 35 strings, with "1" at the number of each left expression that has a
    // picture.
    EXPECT_EQ(c.spis_graf.size(), 35u);
    EXPECT_EQ(c.spis_graf[1], "1");
    ASSERT_TRUE(c.graphika[1]);
    // Picture sizes are stored in twips at 15 per pixel: 4 × 3 pixels become 60 × 45 twips.
    EXPECT_EQ(c.graphika[1]->width_twips, 4 * 15);
    EXPECT_EQ(c.graphika[1]->height_twips, 3 * 15);
    // The picture path is recorded as the absolute path under the test's directory.
    EXPECT_EQ(test.picture_paths, (std::vector<std::string> { "/t/pictures/square.png" }));
    // Pairs counted as correct are those of rows with both sides: 2 of them, among 3 left and 2
    // right expressions.
    EXPECT_EQ(authoring::summary(test),
        "леви изрази: 3, десни изрази: 2, верни двойки: 2, с обяснение: 1, с картина: 1");
    // A package built from a valid file passes the same soundness checks as the built-in one.
    EXPECT_TRUE(authoring::package_faults(c).empty());
}

TEST(TomlSource, TheBuiltInTestWrittenAsAFileBuildsTheSamePackage)
{
    // The built-in test is sound by the same checks that judge built packages, so it can serve as
    // the reference.
    const content::Content builtin = content::builtin_content();
    EXPECT_TRUE(authoring::package_faults(builtin).empty());

    // The example is read from its real text, with pictures from the fake loader under "/t".
    const authoring::BuiltTest test = read(zt::example("armeiski-chinove.toml"));
    ASSERT_TRUE(test.ok()) << authoring::located("armeiski-chinove.toml", test.problems.front());
    const content::Content& c = test.content;
    // Each list compared here must match element for element, so the file keeps the built-in order
    // of expressions.
    EXPECT_EQ(c.danni0, builtin.danni0);
    EXPECT_EQ(c.danni1, builtin.danni1);
    EXPECT_EQ(c.danni3, builtin.danni3);
    EXPECT_EQ(c.ukazanie, builtin.ukazanie);
    EXPECT_EQ(c.spis_graf, builtin.spis_graf);
    // Only the flag list of the explanation lists is compared.
    EXPECT_EQ(c.otgowor[0], builtin.otgowor[0]);
    // The built-in lists Otgowor(1..30) hold placeholders that no flag shows;
    // a file without explanation lines leaves them empty.
}

// Each mutation of the built-in package breaks one soundness rule, and each fault is named once.
TEST(TomlSource, UnsoundPackagesAreNamed)
{
    content::Content c = content::builtin_content();
    // Copying the first right expression over the fourth makes a duplicate among the right ones.
    c.danni1[3] = c.danni1[0];
    // An empty string is not a whole number, so picture flag 2 is reported as such.
    c.spis_graf[2] = "";
    // Raising a flag with no stored picture behind it is reported separately from a malformed
    // flag.
    c.spis_graf[5] = "1"; // no picture stored
    // Flag 31 is past the 30 left expressions that may have an explanation.
    c.otgowor[0][31] = "1";
    // The faults come back as plain messages without positions, since a package has no source
    // lines.
    const std::vector<std::string> faults = authoring::package_faults(c);
    // The four faults are expected in this order, and each names its expression or index.
    EXPECT_EQ(faults,
        (std::vector<std::string> {
            "изразът „матрос“ стои два пъти сред десните",
            "отметката за картина 2 не е цяло число",
            "отметката за картина 5 е вдигната, а картина няма",
            "отметката за обяснение 31 е вдигната над 30",
        }));
}

// The examples build as they are; the only warnings are the five blanks that
// the built-in test keeps at the end of its expressions.
TEST(TomlSource, TheExamplesAreAcceptedWithNoWarningButTheBuiltInTestsBlanks)
{
    // Every picture loads as 104 × 88 pixels of one colour. It is at least 16 pixels a side, and
    // its part beyond the 103 × 87 box is a one-colour margin, so none of the picture warnings
    // apply.
    const auto figure = [](const std::string&) {
        return authoring::PictureLoad { tk::Picture::filled(104, 88, 0xffffffff), {}, "png", 1 };
    };
    // Each example with the warnings it must raise, as "line: message up to its first colon"; an
    // empty list means no problem at all.
    const std::map<std::string, std::vector<std::string>> expected = {
        { "armeiski-chinove.toml",
            {
                "45: десният израз „прапорщик, warrant officer “ завършва с интервал",
                "48: левият израз „лейтенант “ завършва с интервал",
                "61: десният израз „капитан III ранг “ завършва с интервал",
                "65: десният израз „капитан II ранг “ завършва с интервал",
                "69: десният израз „капитан I ранг “ завършва с интервал",
            } },
        { "avtori-i-tvorbi.toml", {} },
        { "lica-na-figuri.toml", {} },
    };
    for (const auto& [name, warnings] : expected) {
        SCOPED_TRACE(name);
        // Read with the real examples directory as the base, so picture paths resolve as they
        // would for the shipped files.
        const authoring::BuiltTest test = authoring::read_toml(
            zt::example(name), std::string(ZOL_SOURCE_DIR) + "/examples", figure, fake_width);
        // Warnings alone keep the test usable, so every example must build.
        EXPECT_TRUE(test.ok());
        std::vector<std::string> found;
        // Anything not a warning would be a refusal, which the examples must never raise.
        for (const authoring::Problem& problem : test.problems) {
            EXPECT_EQ(problem.severity, authoring::Severity::warning) << problem.message;
            // Keeping the message only up to its first colon drops the advice part, so changes in
            // wording there do not break this test.
            found.push_back(
                std::to_string(problem.line) + ": " + problem.message.substr(0, problem.message.find(':')));
        }
        // The exact list is compared, so an extra warning fails the test as much as a missing one.
        EXPECT_EQ(found, warnings);
    }
}

// An exact repeat is refused as a repeat only; a look-alike is named against
// the first expression it looks like.
TEST(TomlSource, LookAlikesAreReportedOnceAndNeverForExactRepeats)
{
    const authoring::BuiltTest test = read(head + "[[pair]]\nleft = \"a\"\nright = \"вода\"\n" // line 4
        + "[[pair]]\nright = \"вода\"\n" // 6
        + "[[pair]]\nright = \"вoда\"\n" // 8
        + "[[pair]]\nright = \"вoда\"\n" // 10
        + "[[pair]]\nright = \"вoдa\"\n" // 12, two Latin letters
        + "[[pair]]\nright = \"\u200bвода\"\n"); // 14, a zero-width space
    // Warnings, such as those about mixed letters, are left out; only refusals are compared.
    std::vector<std::string> refusals;
    // The "Оцени" refusal is dropped, and each message is cut at its first ';', which leaves out
    // the shared advice.
    for (const authoring::Problem& problem : test.problems)
        if (problem.severity == authoring::Severity::refusal
            && problem.message.find("„Оцени“") == std::string::npos)
            refusals.push_back(
                std::to_string(problem.line) + ": " + problem.message.substr(0, problem.message.find(';')));
    EXPECT_EQ(refusals,
        (std::vector<std::string> {
            "6: десният израз „вода“ стои два пъти, на редове 4 и 6: всеки израз може да стои само веднъж в "
            "списъка си",
            "8: десният израз „вoда“ на ред 8 изглежда като „вода“ на ред 4: ред 8 съдържа латинско „o“ "
            "(U+006F) вместо кирилско „о“ (U+043E)",
            "10: десният израз „вoда“ стои два пъти, на редове 8 и 10: всеки израз може да стои само веднъж "
            "в "
            "списъка си",
            "12: десният израз „вoдa“ на ред 12 изглежда като „вода“ на ред 4: ред 12 съдържа латинско „o“ "
            "(U+006F) вместо кирилско „о“ (U+043E) и латинско „a“ (U+0061) вместо кирилско „а“ (U+0430)",
            "14: десният израз „\u200bвода“ на ред 14 изглежда като „вода“ на ред 4: ред 14 съдържа невидим "
            "знак U+200B в повече",
        }));

    // Texts that differ where the learner sees it stay apart.
    const authoring::BuiltTest distinct = read(head
        + "[[pair]]\nleft = \"Сержант\"\nright = \"капитан I ранг\"\n"
          "[[pair]]\nleft = \"сержант\"\nright = \"капитан II ранг\"\n"
          "[[pair]]\nleft = \"H2O\"\nright = \"й\"\n"
          "[[pair]]\nleft = \"H2O2\"\nright = \"и\"\n");
    EXPECT_TRUE(distinct.problems.empty()) << authoring::located("t.toml", distinct.problems.front());
}

TEST(TomlSource, OnlyWordsThatMixLatinAndCyrillicLettersAreWarned)
{
    // Words wholly in one alphabet are not warned, even beside words in the other. A hyphen splits
    // "pH-метър" and "iPhone-ът" into single-alphabet parts, and digits, Greek letters and
    // subscripts do not count as mixing.
    for (const char* fine :
        { "H", "H2O", "NaCl", "pH-метър", "S = a²", "Δt = 2 s", "CO₂ и вода", "iPhone-ът" })
        EXPECT_TRUE(authoring::text_warnings(fine, "десния израз", false).empty()) << fine;
    // Each text holds one mixed word, so exactly one warning is expected for each.
    for (const char* mixed : { "вoда", "Hвода", "H2Oвода", "тeст", "Сoca-Cola" })
        EXPECT_EQ(authoring::text_warnings(mixed, "десния израз", false).size(), 1u) << mixed;
    // Here the word has three Latin letters and one Cyrillic "о", and the message names the
    // Cyrillic one; for "вoда" it named the Latin "o". The whole message is compared, advice
    // included, with the text's kind inserted as "в заглавието".
    EXPECT_EQ(authoring::text_warnings("Cоca", "заглавието", false),
        (std::vector<std::string> { "думата „Cоca“ в заглавието смесва кирилски и латински букви (кирилско "
                                    "„о“ (U+043E)): на вид е като дума от една азбука, но програмата я смята "
                                    "за друга; напишете я само с кирилски или само с латински букви" }));
}

// A file of left and right expressions: rows with both sides as long as both
// have some, then rows with one side; given_left of the right-only rows get a
// left expression too.
std::string counted_rows(int left, int right, int given_left = 0)
{
    // Both-sided rows come first, as many as the smaller side. For example, counted_rows(2, 5, 1)
    // gives L1/R1 and L2/R2, then R3 with left X3, then R4 and R5: 3 left and 5 right expressions.
    std::string text = paired_rows(std::min(left, right));
    // Runs only when left > right; the loop at 823 runs only when right > left, so a file never
    // gets both kinds of one-sided row.
    for (int k = right + 1; k <= left; ++k)
        text += "[[pair]]\nleft = \"L" + std::to_string(k) + "\"\n";
    // The given left goes after the right in the same row. Row k - left is counted from 1, so the
    // first given_left right-only rows get one.
    for (int k = left + 1; k <= right; ++k)
        text += "[[pair]]\nright = \"R" + std::to_string(k) + "\"\n"
            + (k - left <= given_left ? "left = \"X" + std::to_string(k) + "\"\n" : "");
    return head + text;
}

// Recognises the refusal by the start of its message; any other problem does not count.
bool unscorable(const authoring::BuiltTest& test)
{
    return std::any_of(test.problems.begin(), test.problems.end(),
        [](const authoring::Problem& p) { return p.message.starts_with("„Оцени“ никога"); });
}

// The learner records every pair the lists allow, and the next click shows
// the rule: the checker refuses exactly the tests where "Оцени" stays off.
TEST(TomlSource, AnUnscorableTestIsRefusedExactlyWhenTheProgramNeverEnablesEvaluate)
{
    // Covers every pair of counts from 1×1 to 8×12, in both directions of imbalance.
    for (int left = 1; left <= 8; ++left) {
        for (int right = 1; right <= 12; ++right) {
            SCOPED_TRACE(std::to_string(left) + " left, " + std::to_string(right) + " right");
            const authoring::BuiltTest test = read(counted_rows(left, right));
            std::vector<std::string> lefts;
            std::vector<std::string> rights;
            for (int k = 1; k <= left; ++k)
                lefts.push_back("L" + std::to_string(k));
            for (int k = 1; k <= right; ++k)
                rights.push_back("R" + std::to_string(k));
            // Runs the real program with the same lists built directly, without the file reader,
            // so the rule is judged by what the main window does.
            zt::Session s(zt::package_of(zt::plain_content(lefts, rights)));
            // Pairs as many shown left and right expressions as the smaller side allows, which is
            // the most pairs a learner can record.
            for (int k = 1; k <= std::min(left, right); ++k)
                s.pair(s.left_text(k), s.right_text(k));
            // With nothing selected the click records no new pair, so only the rule deciding
            // whether "Оцени" is enabled runs.
            s.record(); // nothing selected: only the rule runs
            // The checker's refusal must match the program exactly: refused if and only if "Оцени"
            // stays disabled after every possible pair.
            EXPECT_EQ(unscorable(test), !s.zol().Uprawl[ZOL::evaluate].Enabled());
            // These files are otherwise valid, so the "Оцени" refusal is the only thing that can
            // keep them from building.
            EXPECT_EQ(test.ok(), !unscorable(test));
        }
    }
}

// What the message asks for is enough, and one less is not.
TEST(TomlSource, AnUnscorableTestIsToldTheSmallestChangesThatMakeItScorable)
{
    // Captures the two counts the message proposes: how many right expressions to remove and how
    // many left ones to add.
    const std::regex numbers("махнете поне ([0-9]+) .* добавете поне ([0-9]+) ");
    int refused = 0;
    for (int left = 1; left <= 10; ++left) {
        // Only more rights than lefts is tried, up to three times as many, the direction in which
        // a test can become unscorable.
        for (int right = left + 1; right <= 3 * left; ++right) {
            SCOPED_TRACE(std::to_string(left) + " left, " + std::to_string(right) + " right");
            const authoring::BuiltTest test = read(counted_rows(left, right));
            // Files that build need no advice and are skipped.
            if (test.ok())
                continue;
            ++refused;
            std::smatch match;
            ASSERT_TRUE(std::regex_search(test.problems.front().message, match, numbers))
                << test.problems.front().message;
            // Removing right expressions means taking the last right-only rows, which is what
            // counted_rows(left, right - remove) builds.
            const int remove = std::stoi(match[1]);
            const int add = std::stoi(match[2]);
            // Removing the proposed number of right expressions is enough to make the test
            // scorable.
            EXPECT_FALSE(unscorable(read(counted_rows(left, right - remove))));
            // Removing one fewer is not enough, so the proposed number is the smallest.
            EXPECT_TRUE(unscorable(read(counted_rows(left, right - remove + 1))));
            // Adding the proposed number of left expressions to the right-only rows also makes it
            // scorable.
            EXPECT_FALSE(unscorable(read(counted_rows(left, right, add))));
            // One fewer added left expression still leaves it unscorable.
            EXPECT_TRUE(unscorable(read(counted_rows(left, right, add - 1))));
        }
    }
    // Proves the ranges reach at least one refused file, so the checks above did not all skip.
    EXPECT_GT(refused, 0);
}

// The warning about a picture larger than the picture box names what the
// main window's thumbnail shows of it: the box less its frame of one pixel.
TEST(TomlSource, ThePictureBoxTheWarningNamesIsTheMainWindows)
{
    // Any small package will do; the picture box's size does not depend on the content.
    zt::Session s(zt::package_of(zt::plain_content({ "L1" }, { "R1" })));
    // The thumbnail is the main window's picture box that the size warning refers to.
    const tk::PictureBox& box = s.zol().Grafika[ZOL::thumbnail];
    // The box's width converted from twips to pixels, less its one-pixel frame on each side, must
    // equal the width the checker warns against.
    EXPECT_EQ(box.Width() / tk::twips_per_pixel - 2, authoring::thumbnail_pixels_wide);
    // Likewise for the height: the two constants must follow the window, or the warning would name
    // a box the learner never sees.
    EXPECT_EQ(box.Height() / tk::twips_per_pixel - 2, authoring::thumbnail_pixels_high);
}

} // namespace
