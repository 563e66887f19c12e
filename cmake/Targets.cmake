# Adds every source file below the given folders to a target, with the project's warnings.
function(zok_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_compile_options(${target} PRIVATE ${ZOK_WARNINGS})
endfunction()

# A platform library: public headers in include/, everything else in src/.
# The arguments after the name go to target_link_libraries.
function(zok_platform_library name)
    add_library(${name} SHARED)
    zok_sources(${name} src)
    target_include_directories(${name} PUBLIC include)
    target_link_libraries(${name} PRIVATE Threads::Threads ${ARGN})
    target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions LINKER:--no-undefined)
    install(TARGETS ${name} LIBRARY DESTINATION lib)
endfunction()

# A loadable provider: the entry code and the given object libraries, exporting the four factories alone.
function(zok_provider_module name)
    add_library(${name} MODULE)
    set(exports ${PROJECT_SOURCE_DIR}/common/exports.map)
    target_link_libraries(${name} PRIVATE ${ARGN} common)
    target_link_options(${name} PRIVATE LINKER:--version-script=${exports} LINKER:--no-undefined
        LINKER:--undefined=_Generic_Create_InstanceMI)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${exports})
endfunction()
