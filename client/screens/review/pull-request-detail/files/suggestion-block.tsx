import { CopyButton } from '../../../../kit';

/** A proposed replacement of the line, each of its lines drawn as an addition. */
export function SuggestionBlock({ text }: { text: string }) {
  return (
    <figure className="overflow-hidden rounded-md border border-line-subtle">
      <figcaption className="flex h-7 items-center justify-between border-b border-line-subtle bg-surface-2/50 pr-1 pl-2.5 text-xs font-medium text-fg-2">
        Suggested change
        <CopyButton value={text} label="Copy suggestion" size="xs" />
      </figcaption>
      <div className="bg-diff-add-bg py-1 font-mono text-[12px] leading-5">
        {text.split('\n').map((line, index) => (
          <div key={index} className="flex">
            <span aria-hidden className="w-5 shrink-0 text-center text-diff-add-text select-none">
              +
            </span>
            <span className="min-w-0 flex-1 pr-2 break-all whitespace-pre-wrap text-fg">
              {line === '' ? '\u200b' : line}
            </span>
          </div>
        ))}
      </div>
    </figure>
  );
}
