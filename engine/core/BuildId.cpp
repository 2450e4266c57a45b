/*
 * Finds a binary's build id by reading its ELF headers as plain data. The file header is checked
 * first, because the layout of what is read later depends on it. Then the program headers are
 * walked, and each small enough note segment is loaded and searched. The first id found wins, and
 * out is written only on success.
 */
#include "engine/core/BuildId.h"

#include <link.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

namespace {
using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);
using Note = ElfW(Nhdr);

// Notes are small; a larger segment is not one a linker wrote.
constexpr std::uint64_t kMaxNoteSegment = 1 << 16;

// A short read counts as a failure and leaves the stream failed, so callers give up at the first
// false.
bool readAt(std::ifstream& in, std::uint64_t offset, void* to, std::size_t size) {
    in.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(in.read(static_cast<char*>(to), static_cast<std::streamsize>(size)));
}

// The structs are read in native width and byte order with no conversion, so a file of another
// kind would be misread. The entry size must match because readBuildId steps through the table by
// sizeof(Segment).
bool ofThisMachine(const Header& header) {
    constexpr unsigned char elfClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    constexpr unsigned char byteOrder =
        std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == elfClass &&
           header.e_ident[EI_DATA] == byteOrder && header.e_phentsize == sizeof(Segment);
}

std::string hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i)
        text += {digits[bytes[i] >> 4], digits[bytes[i] & 15]};
    return text;
}

// The build id among one note segment's notes; empty when it holds none.
// Each note's name and contents are padded to the segment's alignment.
std::string buildIdAmong(const std::vector<unsigned char>& notes, std::uint64_t alignment) {
    // Any alignment but 8 counts as 4, even 0, so padded never divides by zero.
    const std::uint64_t align = alignment == 8 ? 8 : 4;
    auto padded = [align](std::uint64_t size) { return (size + align - 1) / align * align; };
    for (std::uint64_t at = 0; at + sizeof(Note) <= notes.size();) {
        Note note;
        std::memcpy(&note, notes.data() + at, sizeof note);
        const std::uint64_t name = at + sizeof note, contents = name + padded(note.n_namesz);
        // The sizes come from the file; summed in 64 bits they cannot wrap, and a note running
        // past the segment ends the search. With alignment 4, a 4-byte name and 20 bytes of
        // contents, the name is at 12, the contents at 16 and the next note at 36.
        if (contents + note.n_descsz > notes.size())
            break;
        // Note types are numbered per owner, so the name must match too; its size counts the
        // closing null.
        if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == sizeof ELF_NOTE_GNU &&
            std::memcmp(notes.data() + name, ELF_NOTE_GNU, sizeof ELF_NOTE_GNU) == 0 && note.n_descsz > 0)
            return hex(notes.data() + contents, note.n_descsz);
        at = contents + padded(note.n_descsz);
    }
    return {};
}
} // namespace

Status readBuildId(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Status::failure("cannot read " + file.string() + ": " + std::strerror(errno));
    Header header;
    if (!readAt(in, 0, &header, sizeof header) || !ofThisMachine(header))
        return Status::failure(file.string() + " is not a program or shared object of this machine");
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        Segment segment;
        if (!readAt(in, header.e_phoff + i * sizeof segment, &segment, sizeof segment))
            return Status::failure(file.string() + " is cut short");
        // The limit is checked before the buffer is sized from the file. A larger segment is
        // skipped, not an error, as a later one may hold the id.
        if (segment.p_type != PT_NOTE || segment.p_filesz > kMaxNoteSegment)
            continue;
        std::vector<unsigned char> notes(segment.p_filesz);
        if (!readAt(in, segment.p_offset, notes.data(), notes.size()))
            return Status::failure(file.string() + " is cut short");
        if (std::string id = buildIdAmong(notes, segment.p_align); !id.empty()) {
            out = std::move(id);
            return Status::success();
        }
    }
    return Status::failure(file.string() + " has no build id");
}

} // namespace engine
