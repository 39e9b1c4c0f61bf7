// Built into the programs of the sanitizer build only (ORVO_SANITIZE, orvo_sanitizer_support()):
// LeakSanitizer is told that glib's first quark table is not lost.
//
// glib makes its quark table (2,048 pointers, 16,384 bytes) in its own constructor while the
// library loads. When more names are registered than it holds (the media framework registers
// many), glib copies the table into a larger block and keeps the old one on purpose, since readers
// that take no lock may still hold it: nothing points to it any more, and LeakSanitizer reports it
// when the program ends. Its stack names none of glib's functions (malloc, g_malloc, two internal
// functions of glib without exported names, the loader's call_init and _dl_init), so a suppression
// could hold it only by _dl_init, which holds the start-up of every library, this code's included.
// Instead, before main (after glib's constructor, before anything registers more names), the
// block is found where glib keeps it, among the pointers in glib's own writable data, by its
// size, and that block alone is marked as not leaked.
#include <link.h>
#include <sanitizer/allocator_interface.h>
#include <sanitizer/lsan_interface.h>
#include <cstdint>
#include <cstring>

namespace {

constexpr size_t kFirstQuarkTable = 2048 * sizeof(char*);

__attribute__((no_sanitize("address"))) int ignoreFirstQuarkTable(dl_phdr_info* library, size_t, void*)
{
    if (!library->dlpi_name || !std::strstr(library->dlpi_name, "/libglib-2.0.so")) return 0;
    for (int i = 0; i < library->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = library->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_W)) continue;
        const uintptr_t start = (library->dlpi_addr + segment.p_vaddr + sizeof(void*) - 1) & ~(sizeof(void*) - 1);
        const uintptr_t end = library->dlpi_addr + segment.p_vaddr + segment.p_memsz;
        for (uintptr_t at = start; at + sizeof(void*) <= end; at += sizeof(void*)) {
            void* block = *reinterpret_cast<void* const*>(at);
            if (block && __sanitizer_get_ownership(block) && __sanitizer_get_allocated_size(block) == kFirstQuarkTable)
                __lsan_ignore_object(block);
        }
    }
    return 1;
}

__attribute__((constructor)) void keepGlibFirstQuarkTable() { dl_iterate_phdr(ignoreFirstQuarkTable, nullptr); }

}  // namespace
