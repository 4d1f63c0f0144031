# klavorin_gzip(TARGET INPUT OUTPUT): OUTPUT is INPUT compressed as Debian installs documentation
# and manual pages (best compression, no name or time stamp), built by TARGET with every build.
function(klavorin_gzip target input output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9n -c \"$1\" >\"$2\"" gzip ${input} ${output}
    DEPENDS ${input}
    COMMENT "Compressing ${input}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
