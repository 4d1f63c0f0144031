// Every include between the folders of src/ points down the layer table in the README.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct LayerTable {
    std::map<std::string, std::set<std::string>> below;       // folder -> folders it may include
    std::set<std::pair<std::string, std::string>> exceptions; // (file, included header)
    std::vector<std::string> errors;
};

LayerTable parseLayers(std::istream& in) {
    LayerTable table;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string first;
        if (!(words >> first))
            continue;
        if (first == "except") {
            std::string file, header, extra;
            if (words >> file >> header && !(words >> extra))
                table.exceptions.insert({file, header});
            else
                table.errors.push_back("line " + std::to_string(number) + ": except FILE HEADER");
        } else if (first.size() > 1 && first.back() == ':') {
            first.pop_back();
            auto& allowed = table.below[first];
            for (std::string folder; words >> folder;)
                allowed.insert(folder);
        } else {
            table.errors.push_back("line " + std::to_string(number) + ": not a layer: " + first);
        }
    }
    return table;
}

// The lines of the first block fenced as "```layers" in `markdown`; empty when there is none.
std::string layerBlock(std::istream& markdown) {
    std::string block, line;
    bool inside = false;
    while (std::getline(markdown, line)) {
        if (!inside) {
            inside = line == "```layers";
        } else if (line.starts_with("```")) {
            return block;
        } else {
            block += line + '\n';
        }
    }
    return {};
}

std::string topFolder(const std::string& path) {
    return path.substr(0, path.find('/'));
}

// One message per include of `file` (a path under src/) that the table does not allow.
std::vector<std::string> checkIncludes(const LayerTable& table, const std::string& file,
                                       std::istream& text) {
    std::vector<std::string> faults;
    const std::string folder = topFolder(file);
    const auto layer = table.below.find(folder);
    if (layer == table.below.end())
        return {file + ": folder " + folder + " is not in the layer table"};
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::string line;
    std::smatch match;
    while (std::getline(text, line)) {
        if (!std::regex_search(line, match, include))
            continue;
        const std::string header = match[1];
        if (header.find('/') == std::string::npos)
            continue; // a generated header or one beside the file
        const std::string target = topFolder(header);
        if (target == folder || layer->second.count(target) != 0 ||
            table.exceptions.count({file, header}) != 0)
            continue;
        faults.push_back(file + " includes " + header + " (" + folder + " may not include " +
                         target + ")");
    }
    return faults;
}

LayerTable tableFrom(const std::string& text) {
    std::istringstream in(text);
    return parseLayers(in);
}

std::vector<std::string> check(const LayerTable& table, const std::string& file,
                               const std::string& text) {
    std::istringstream in(text);
    return checkIncludes(table, file, in);
}

const char* const smallTable = "low:\n"
                               "mid: low\n"
                               "top: low mid  # comment\n"
                               "except mid/a.h top/b.h\n";

TEST(IncludeLayers, AllowsOwnFolderAndLowerOnesAndRejectsUpAndSideways) {
    const LayerTable table = tableFrom(smallTable);
    ASSERT_TRUE(table.errors.empty());
    struct Case {
        const char* file;
        const char* text;
        size_t faults;
    } cases[] = {
        {"mid/x.cpp", "#include \"mid/y.h\"\n#include \"low/z.h\"\n", 0},
        {"top/sub/x.cpp", "#include \"top/sub/y.h\"\n#include \"mid/y.h\"\n", 0},
        {"mid/x.cpp", "#include \"top/y.h\"\n", 1},
        {"low/x.h", "  #  include \"mid/y.h\"\n#include \"top/y.h\"\n", 2},
        {"low/x.h", "#include <mid/y.h>\n#include \"y.h\"\n// #include \"top/y.h\"\n", 0},
        {"mid/a.h", "#include \"top/b.h\"\n", 0},
        {"mid/a.cpp", "#include \"top/b.h\"\n", 1},
        {"mid/a.h", "#include \"top/c.h\"\n", 1},
        {"other/x.h", "", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check(table, c.file, c.text).size(), c.faults) << c.file << ": " << c.text;
}

TEST(IncludeLayers, NamesTheFileTheHeaderAndTheRuleInItsMessage) {
    const auto faults = check(tableFrom(smallTable), "low/x.cpp", "#include \"mid/y.h\"\n");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "low/x.cpp includes mid/y.h (low may not include mid)");
}

TEST(IncludeLayers, ReportsALineThatIsNeitherLayerNorException) {
    EXPECT_EQ(tableFrom("low:\nexcept one\nlow mid\n").errors.size(), 2u);
}

TEST(IncludeLayers, TheTableIsTheLayersBlockOfTheReadme) {
    std::istringstream readme("low: mid\n```\nlow:\n```\n```layers\nlow:\nmid: low\n```\ntop:\n");
    EXPECT_EQ(layerBlock(readme), "low:\nmid: low\n");
    std::istringstream unclosed("```layers\nlow:\n");
    EXPECT_EQ(layerBlock(unclosed), "");
}

TEST(IncludeLayers, EveryIncludeUnderSrcPointsDownTheTable) {
    const fs::path source = KLAVORIN_SOURCE_DIR;
    const fs::path src = source / "src";
    std::ifstream readme(source / "README.md");
    const std::string block = layerBlock(readme);
    ASSERT_FALSE(block.empty()) << "no layers block in README.md";
    const LayerTable table = tableFrom(block);
    for (const std::string& error : table.errors)
        ADD_FAILURE() << "README.md layers block " << error;

    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        const std::string file = entry.path().lexically_relative(src).generic_string();
        if (file.find('/') == std::string::npos)
            continue; // main.cpp stands above every layer
        ++files;
        std::ifstream text(entry.path());
        for (const std::string& fault : checkIncludes(table, file, text))
            ADD_FAILURE() << fault;
    }
    EXPECT_GT(files, 100u);
    // An exception that no longer matches an include is stale and goes from the table.
    for (const auto& [file, header] : table.exceptions) {
        std::ifstream text(src / file);
        std::string content((std::istreambuf_iterator<char>(text)), {});
        EXPECT_NE(content.find("#include \"" + header + "\""), std::string::npos)
            << "stale exception: " << file << " " << header;
    }
}

} // namespace
