/*
 * Carries the preview command from its arguments to its exit status. RunPreview parses the
 * arguments first, then either prints the usage or hands the options to MakePicture, which reads
 * both input files, fits the view, builds the whole picture in memory and writes it last. A step
 * that fails sets the shared error string and returns false, which RunPreview turns into a message
 * on the error stream and status 1.
 */
#include "preview/PreviewCommand.h"

#include <filesystem>

#include "io/AtomicTextFile.h"
#include "io/Workspace.h"
#include "preview/FigureOutline.h"
#include "preview/FillRecords.h"
#include "preview/SvgPicture.h"
#include "preview/ViewBox.h"

namespace kanvo4::preview {

namespace {

constexpr const char* PROGRAM_NAME = "kanvo4-preview";

// A file of the folder, named as the user would: alone in the working
// directory, else with the folder in front.
std::filesystem::path InFolder(const std::string& folder, const std::string& name) {
  if (folder == ".") return std::filesystem::path(name);
  return std::filesystem::path(folder) / name;
}

bool MakePicture(const PreviewOptions& options, std::string& written, std::string& error) {
  const std::filesystem::path figurePath = InFolder(options.folder, INPUT_FILE);
  const std::filesystem::path fillPath = InFolder(options.folder, OUTPUT_FILE);
  FigureOutline figure;
  FillRecords fills;
  // The || stops at the first failure, so when the figure cannot be read the fill file is not
  // opened and the first message stands.
  if (!ReadFigureOutline(figurePath, figurePath.string(), figure, error) ||
      !ReadFillRecords(fillPath, fillPath.string(), fills, error)) {
    return false;
  }
  ViewBox view;
  // The view is fitted to the figure alone; fills that reach outside it do not widen it.
  if (!FitView(ExtentOf(figure), view)) {
    error = "the figure in " + figurePath.string() + " is too large to draw";
    return false;
  }
  const std::string svg = SvgPicture(figure, fills, view, PictureOptions{options.edges});
  const std::filesystem::path target = options.output.empty()
                                           ? InFolder(options.folder, PICTURE_FILE)
                                           : std::filesystem::path(options.output);
  // The picture is written only here, so a failure in an earlier step leaves an existing picture
  // as it was.
  if (!ReplaceTextFile(target, {svg})) {
    error = "cannot write " + target.string();
    return false;
  }
  written = target.string();
  return true;
}

}  // namespace

bool ParseArguments(const std::vector<std::string>& arguments, PreviewOptions& options,
                    std::string& error) {
  bool folderGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      // Parsing goes on after the help option, so a bad argument later in the list still ends in
      // an error instead of the usage text.
      options.showUsage = true;
    } else if (argument == "--edges") {
      options.edges = true;
    } else if (argument == "--output") {
      if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
        error = "--output needs a file name";
        return false;
      }
      // Takes the next argument whatever it looks like, so "--output --edges" names a file
      // "--edges"; the increment keeps the loop from reading it again.
      options.output = arguments[++i];
    } else if (argument.size() > 1 && argument[0] == '-') {
      // A lone "-" is too short for this branch and is taken as the folder name further down.
      error = "unknown option " + argument + " (see --help)";
      return false;
    } else if (folderGiven || argument.empty()) {
      error = argument.empty() ? "the folder name is empty" : "only one folder can be given";
      return false;
    } else {
      options.folder = argument;
      folderGiven = true;
    }
  }
  return true;
}

std::string UsageText() {
  return "Usage: kanvo4-preview [--edges] [--output FILE] [FOLDER]\n"
         "\n"
         "Draws the fill in FOLDER/jwc_temp.txt over the figure in FOLDER/temp.txt\n"
         "as an SVG picture, FOLDER/preview.svg unless --output names another file.\n"
         "FOLDER is the working directory when not given.\n"
         "\n"
         "  --edges        outline every fill triangle\n"
         "  --output FILE  write the picture to FILE\n"
         "  --help         show this text\n"
         "\n"
         "Exit status 0 when the picture was written, 1 otherwise.\n";
}

int RunPreview(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  PreviewOptions options;
  std::string error;
  std::string written;
  if (ParseArguments(arguments, options, error)) {
    if (options.showUsage) {
      out << UsageText();
      return 0;
    }
    if (MakePicture(options, written, error)) {
      out << "Preview: " << written << '\n';
      return 0;
    }
  }
  err << PROGRAM_NAME << ": " << error << '\n';
  return 1;
}

}  // namespace kanvo4::preview
