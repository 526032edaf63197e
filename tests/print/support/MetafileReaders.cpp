/*
 * Runs external metafile converters and reads the text runs back from the SVGs they produce.
 * `haveLibreOffice` and `haveEmf2Svg` look for the programs on PATH. Each convert call builds its
 * arguments and environment and hands them to `runSession`. That function spawns the program in a
 * new session with output sent to a log, polls it until it exits or a deadline passes, and on
 * timeout kills the whole process group. The two readers scan the SVG as plain text with string
 * searches, not an XML parser, and return each text with its x and y attributes.
 */
#include "print/support/MetafileReaders.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

// The parent's environment is copied from this into the child's, with the extra entries overriding
// it.
extern char** environ;

namespace yorozu::test {

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes into a string.
std::string fileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    // With PATH unset, only /usr/bin and /bin are searched; empty entries are skipped.
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0)
            return true;
    return false;
}

// Runs a program in a session of its own with standard output and error in
// `log`; kills the whole session after `timeoutSeconds`. The exit status,
// -1 when it could not start or had to be killed.
int runSession(std::vector<std::string> args, const std::vector<std::string>& extraEnv, const fs::path& log,
               int timeoutSeconds)
{
    std::vector<std::string> env;
    // An inherited entry is dropped when an extra entry has the same name up to and including '=':
    // for example, "HOME=/tmp/s" replaces the inherited HOME.
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const auto& x : extraEnv)
            if (entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0)
                replaced = true;
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    // These pointers point into `args` and `env`, so both must live until the spawn; `args` is
    // taken by value, which makes `data()` writable.
    std::vector<char*> argv, envp;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input comes from /dev/null, so the child never waits on the terminal. Standard
    // output truncates the log, and standard error is duplicated onto it.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // As a session leader the child's pid is also its process group id, which lets `kill(-pid)`
    // reach every process it starts.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    pid_t pid = -1;
    const int started = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (started != 0)
        return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    for (;;) {
        // Non-blocking wait, checked every 50 ms until the child exits, a wait error occurs, or
        // the deadline passes.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0)
            return -1;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(-pid, SIGKILL); // the session's group: soffice.bin too
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Only a normal exit returns its code; death by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string decodeEntities(std::string s)
{
    // "&amp;" is decoded last, so "&amp;lt;" becomes "&lt;" and not "<".
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities)
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + std::strlen(to)))
            s.replace(at, std::strlen(from), to);
    return s;
}

// The value of attribute `name` inside the tag text `tag`.
std::string attribute(const std::string& tag, const std::string& name)
{
    // The leading space keeps "x" from matching the end of another attribute name such as "dx". A
    // missing attribute gives an empty string, which `atof` reads as 0.
    const std::string key = " " + name + "=\"";
    const size_t at = tag.find(key);
    if (at == std::string::npos)
        return {};
    const size_t from = at + key.size();
    return tag.substr(from, tag.find('"', from) - from);
}

} // namespace

void writeFaceAliases(const fs::path& file)
{
    std::ofstream out(file);
    // The system configuration is included with ignore_missing, so a host without
    // /etc/fonts/fonts.conf still gets a valid file.
    out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
           "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n";
    const std::pair<const char*, const char*> faces[] = {{"ＭＳ ゴシック", "IPAGothic"},
                                                         {"ＭＳＰ ゴシック", "IPAPGothic"},
                                                         {"ＭＳ 明朝", "IPAMincho"},
                                                         {"ＭＳＰ 明朝", "IPAPMincho"}};
    for (const auto& [windows, ipa] : faces)
        out << "  <alias binding=\"same\"><family>" << windows << "</family><prefer><family>" << ipa
            << "</family></prefer></alias>\n";
    out << "</fontconfig>\n";
}

bool haveLibreOffice()
{
    return onPath("soffice");
}

bool haveEmf2Svg()
{
    return onPath("emf2svg-conv");
}

bool convertWithLibreOffice(const std::vector<fs::path>& files, const std::string& format, const fs::path& outDir,
                            const fs::path& scratch, int timeoutSeconds)
{
    if (!haveLibreOffice())
        return false;
    fs::create_directories(outDir);
    fs::create_directories(scratch);
    const fs::path fonts = scratch / "fonts.conf";
    writeFaceAliases(fonts);
    // A profile under `scratch` keeps separate runs from sharing or locking one LibreOffice user
    // installation.
    std::vector<std::string> args = {"soffice", "-env:UserInstallation=file://" + (scratch / "profile").string(),
                                     "--headless", "--norestore", "--convert-to", format, "--outdir",
                                     outDir.string()};
    for (const auto& f : files)
        args.push_back(f.string());
    const std::vector<std::string> env = {"PAPERSIZE=a2", "FONTCONFIG_FILE=" + fonts.string(),
                                          "HOME=" + scratch.string(), "SAL_USE_VCLPLUGIN=svp"};
    // Success means exit status 0; a timeout or a failed start returns -1 and so false.
    return runSession(args, env, scratch / "soffice.log", timeoutSeconds) == 0;
}

int convertWithEmf2Svg(const fs::path& emf, const fs::path& svg)
{
    // The log is written next to the SVG, with a fixed 30-second limit and no extra environment.
    return runSession({"emf2svg-conv", "-i", emf.string(), "-o", svg.string()}, {}, svg.string() + ".log", 30);
}

LibreOfficeSvg readLibreOfficeSvg(const fs::path& svg)
{
    LibreOfficeSvg result;
    const std::string s = fileText(svg);
    const size_t view = s.find("viewBox=\"");
    if (view != std::string::npos) {
        // 9 is the length of `viewBox="`; of the four numbers, the first two (the origin) are
        // discarded.
        std::istringstream box(s.substr(view + 9, s.find('"', view + 9) - view - 9));
        double x0 = 0, y0 = 0;
        box >> x0 >> y0 >> result.width >> result.height;
    }
    const std::string marker = "<tspan class=\"TextPosition\"";
    for (size_t at = s.find(marker); at != std::string::npos; at = s.find(marker, at + 1)) {
        const size_t tagEnd = s.find('>', at);
        const std::string tag = s.substr(at, tagEnd - at);
        SvgText t;
        t.x = std::atof(attribute(tag, "x").c_str());
        t.y = std::atof(attribute(tag, "y").c_str());
        // The text sits in the inner span(s) up to the closing of this one.
        const size_t stop = s.find(marker, tagEnd);
        size_t pos = tagEnd + 1;
        while (pos < s.size() && pos < stop) {
            const size_t lt = s.find('<', pos);
            if (lt == std::string::npos || lt >= stop)
                break;
            t.text += decodeEntities(s.substr(pos, lt - pos));
            // The text ends at an inner span's closing tag directly followed by the outer one.
            // Until then, the text between all nested tags is concatenated.
            if (s.compare(lt, 8, "</tspan>") == 0 && s.compare(lt, 15, "</tspan></tspan") == 0)
                break;
            pos = s.find('>', lt) + 1;
        }
        result.texts.push_back(std::move(t));
    }
    return result;
}

std::vector<SvgText> readEmf2SvgTexts(const fs::path& svg)
{
    std::vector<SvgText> texts;
    const std::string s = fileText(svg);
    for (size_t at = s.find("<text "); at != std::string::npos; at = s.find("<text ", at + 1)) {
        const size_t tagEnd = s.find('>', at);
        const std::string tag = s.substr(at, tagEnd - at);
        SvgText t;
        t.x = std::atof(attribute(tag, "x").c_str());
        t.y = std::atof(attribute(tag, "y").c_str());
        const size_t close = s.find("</text>", tagEnd);
        std::string body = s.substr(tagEnd + 1, close - tagEnd - 1);
        // The 9-character CDATA opening and the 3-character closing are cut off and the content
        // kept as is; entities are decoded only outside CDATA.
        if (body.rfind("<![CDATA[", 0) == 0 && body.size() >= 12)
            body = body.substr(9, body.size() - 12);
        else
            body = decodeEntities(body);
        t.text = body;
        texts.push_back(std::move(t));
    }
    return texts;
}

} // namespace yorozu::test
