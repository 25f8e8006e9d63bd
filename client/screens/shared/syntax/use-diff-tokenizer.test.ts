import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { lexText } from './built-in-lexer';
import type { EnhancedTokenize } from './enhanced-tokenizer';
import type { LineTokens } from './token-kinds';
import { useDiffTokenizer } from './use-diff-tokenizer';

const library = vi.hoisted(() => ({
  createEnhancedTokenizer: vi.fn<(libraryLanguage: string) => Promise<EnhancedTokenize>>(),
}));
vi.mock('./enhanced-tokenizer', () => library);

// The loader keeps what it loaded for the whole session, so each case uses languages of its own.

/** A tokenizer that colours every line as one string, unlike any built-in result. */
const allStrings: EnhancedTokenize = (text) =>
  text.split('\n').map((): LineTokens => [{ start: 0, kind: 'string' }]);

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

/** Lets the pending loads settle and React render what they changed. */
const flush = () => act(() => Promise.resolve());

const TEXT = 'let x = 1; // one\nfoo!()';

beforeEach(() => {
  library.createEnhancedTokenizer.mockReset();
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
});
afterEach(() => vi.restoreAllMocks());

describe('useDiffTokenizer', () => {
  it('colours with the built-in lexer while loading, then switches to the enhanced tokenizer', async () => {
    const load = deferred<EnhancedTokenize>();
    library.createEnhancedTokenizer.mockReturnValue(load.promise);
    const { result } = renderHook(() => useDiffTokenizer('rust'));

    expect(result.current).toMatchObject({ enhanced: false, loading: true });
    expect(result.current.tokenize(TEXT, 'rust')).toEqual(lexText(TEXT, 'rust'));
    const builtIn = result.current.tokenize;

    load.resolve(allStrings);
    await flush();

    expect(result.current).toMatchObject({ enhanced: true, loading: false });
    expect(result.current.tokenize).not.toBe(builtIn);
    expect(result.current.tokenize(TEXT, 'rust')).toEqual(allStrings(TEXT));
    // A text of another language is not handed to this language's tokenizer.
    expect(result.current.tokenize(TEXT, 'go')).toEqual(lexText(TEXT, 'go'));
    expect(library.createEnhancedTokenizer.mock.calls).toEqual([['rust']]);
  });

  it('loads a language once and gives it at once to the next viewer', async () => {
    library.createEnhancedTokenizer.mockResolvedValue(allStrings);
    const first = renderHook(() => useDiffTokenizer('python'));
    await flush();
    expect(first.result.current.enhanced).toBe(true);

    const second = renderHook(() => useDiffTokenizer('python'));
    expect(second.result.current).toMatchObject({ enhanced: true, loading: false });
    expect(library.createEnhancedTokenizer).toHaveBeenCalledTimes(1);
  });

  it('stays on the built-in lexer, not loading, after a failure, and never retries', async () => {
    library.createEnhancedTokenizer.mockRejectedValue(new Error('chunk failed'));
    const first = renderHook(() => useDiffTokenizer('go'));
    expect(first.result.current.loading).toBe(true);
    await flush();

    expect(first.result.current).toMatchObject({ enhanced: false, loading: false });
    expect(first.result.current.tokenize(TEXT, 'go')).toEqual(lexText(TEXT, 'go'));

    const again = renderHook(() => useDiffTokenizer('go'));
    await flush();
    expect(again.result.current).toMatchObject({ enhanced: false, loading: false });
    expect(library.createEnhancedTokenizer).toHaveBeenCalledTimes(1);
  });

  it.each(['json', 'plaintext', 'kotlin'])('never loads anything for %s', async (language) => {
    const { result } = renderHook(() => useDiffTokenizer(language));
    expect(result.current).toMatchObject({ enhanced: false, loading: false });
    await flush();
    expect(result.current).toMatchObject({ enhanced: false, loading: false });
    expect(library.createEnhancedTokenizer).not.toHaveBeenCalled();
  });

  it('asks the library for its "ini" language for toml', async () => {
    library.createEnhancedTokenizer.mockResolvedValue(allStrings);
    const { result } = renderHook(() => useDiffTokenizer('toml'));
    await flush();
    expect(result.current.enhanced).toBe(true);
    expect(library.createEnhancedTokenizer.mock.calls).toEqual([['ini']]);
  });

  it('starts again from the built-in lexer when the language changes', async () => {
    library.createEnhancedTokenizer.mockResolvedValueOnce(allStrings);
    const next = deferred<EnhancedTokenize>();
    library.createEnhancedTokenizer.mockReturnValueOnce(next.promise);
    const { result, rerender } = renderHook(({ language }) => useDiffTokenizer(language), {
      initialProps: { language: 'yaml' },
    });
    await flush();
    expect(result.current.enhanced).toBe(true);

    rerender({ language: 'shell' });
    expect(result.current).toMatchObject({ enhanced: false, loading: true });
    expect(result.current.tokenize(TEXT, 'shell')).toEqual(lexText(TEXT, 'shell'));

    next.resolve(allStrings);
    await flush();
    expect(result.current).toMatchObject({ enhanced: true, loading: false });
  });

  it('falls back to the built-in lexer for a text the enhanced tokenizer fails on', async () => {
    library.createEnhancedTokenizer.mockResolvedValue(() => {
      throw new Error('maximum tokenizer stack size reached');
    });
    const { result } = renderHook(() => useDiffTokenizer('sql'));
    await flush();
    expect(result.current.enhanced).toBe(true);
    expect(result.current.tokenize(TEXT, 'sql')).toEqual(lexText(TEXT, 'sql'));
  });
});
