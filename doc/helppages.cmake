# Shared by doc/ (copies the pages beside the program) and tools/manual-builder/ (joins them
# into the manuals), so both work from the one list in manual_contents.txt.
set(KAVREL_DOC_DIR ${CMAKE_CURRENT_LIST_DIR})
set(KAVREL_DOC_CONTENTS ${CMAKE_CURRENT_LIST_DIR}/manual_contents.txt)
set(KAVREL_DOC_LANGUAGES en_US zh_CN)

# Sets <out> to the file names listed in manual_contents.txt, in order.
function(kavrel_help_pages out)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KAVREL_DOC_CONTENTS})
    file(STRINGS ${KAVREL_DOC_CONTENTS} lines)
    set(pages)
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if(line AND NOT line MATCHES "^#")
            list(APPEND pages ${line})
        endif()
    endforeach()
    set(${out} ${pages} PARENT_SCOPE)
endfunction()
