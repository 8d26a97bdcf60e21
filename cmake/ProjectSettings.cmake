# Settings every target of the project shares: warnings, Qt's stricter string rules, sanitizers.

add_library(hw_project_options INTERFACE)
target_compile_options(hw_project_options INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(hw_project_options INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_FOREACH
    QT_NO_KEYWORDS)

if(HW_SANITIZE)
    target_compile_options(hw_project_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(hw_project_options INTERFACE -fsanitize=address,undefined)
endif()
