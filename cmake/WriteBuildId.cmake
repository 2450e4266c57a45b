# cmake -DELF=FILE -DOUT=FILE.cpp -DNAMESPACE=NS -DNAME=NAME -P WriteBuildId.cmake
# Writes a source file that defines the string NS::NAME as the GNU build id
# of FILE (linked with -Wl,--build-id=sha1), as engine::readBuildId reads it.
# The linker puts the note in the file's first page, after the headers.
file(READ "${ELF}" head LIMIT 65536 HEX)
# The note's header: a 4-byte name, a 20-byte id, type 3 (NT_GNU_BUILD_ID), "GNU".
set(note_header "040000001400000003000000474e5500")
string(FIND "${head}" "${note_header}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${ELF} has no SHA-1 build id near its start")
endif()
string(LENGTH "${note_header}" header_length)
math(EXPR at "${at} + ${header_length}")
string(SUBSTRING "${head}" ${at} 40 id)
# Written only when the id changes, so that an identical relink recompiles nothing.
file(CONFIGURE OUTPUT "${OUT}" CONTENT "// Written by the build (cmake/WriteBuildId.cmake) from ${ELF}.
namespace ${NAMESPACE} {
extern const char ${NAME}[];
const char ${NAME}[] = \"${id}\";
} // namespace ${NAMESPACE}
" @ONLY)
