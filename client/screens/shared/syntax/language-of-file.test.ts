import { describe, expect, it } from 'vitest';
import { languageOfFile } from './language-of-file';

describe('languageOfFile', () => {
  it.each<[string, string | null | undefined, string, string]>([
    ['a Makefile is shell', null, 'build/Makefile', 'shell'],
    ['a Dockerfile by name', undefined, 'deploy/Dockerfile', 'dockerfile'],
    ['Cargo.lock is toml', '', 'Cargo.lock', 'toml'],
    ['package.json by name', null, 'web/package.json', 'json'],
    ['a special name matches only the whole base name', null, 'docs/Makefile.md', 'markdown'],
    ['an unknown extension is plaintext', null, 'assets/logo.svgz', 'plaintext'],
    ['no extension is plaintext', null, 'LICENSE', 'plaintext'],
    ['a dot file without a known extension is plaintext', null, '.gitignore', 'plaintext'],
    ['an Object property name is not a language', null, 'weird.constructor', 'plaintext'],
    ['only the last extension counts', null, 'src/api.d.ts', 'typescript'],
    ['the extension is lower-cased', null, 'README.MD', 'markdown'],
    ['a folder with a dot does not give the extension', null, 'v1.2/run', 'plaintext'],
    ['zsh is shell', null, 'scripts/env.zsh', 'shell'],
    ['proto is protobuf', null, 'api/v1/service.proto', 'protobuf'],
    ['cfg is ini', null, 'setup.cfg', 'ini'],
    ['css keeps its name', null, 'app/styles.scss', 'scss'],
    ['server "Text" is ignored for the path', 'Text', 'src/main.rs', 'rust'],
    ['server "plaintext" is ignored for the path', ' plaintext ', 'lib/util.go', 'go'],
    ['server "Python" wins over any extension', 'Python', 'tools/build.rs', 'python'],
    ['the server answer is trimmed and lower-cased', '  TypeScript ', 'x.txt', 'typescript'],
  ])('%s', (_, server, path, expected) => {
    expect(languageOfFile(server, path)).toBe(expected);
  });
});
