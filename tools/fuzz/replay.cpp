// Outside a fuzzing build each target is this program: it tries every input of the seed files
// that it is given, which keeps the targets building and their seeds passing in every test run.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// A seed file holds several inputs, with a line of dashes between them.
int TryAll(const char* file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", file);
    return 1;
  }
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  const std::string between = "\n----\n";
  int tried = 0;
  for (size_t start = 0; start <= text.size(); ++tried) {
    size_t end = text.find(between, start);
    if (end == text.npos) end = text.size();
    const std::string input = text.substr(start, end - start);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    start = end + between.size();
  }
  std::printf("%s: %d inputs\n", file, tried);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int outcome = 0;
  // An empty input is the first that a fuzzer tries.
  LLVMFuzzerTestOneInput(nullptr, 0);
  for (int arg = 1; arg < argc; ++arg) outcome |= TryAll(argv[arg]);
  return outcome;
}
