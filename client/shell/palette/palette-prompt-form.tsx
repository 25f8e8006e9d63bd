import { ArrowLeft, TriangleAlert } from 'lucide-react';
import { useEffect, useRef, useState, type FormEvent } from 'react';
import { errorMessage } from '../../core/hooks';
import { Button, cx, IconButton } from '../../kit';
import type { PalettePrompt } from './palette-item';

export interface PalettePromptFormProps {
  prompt: PalettePrompt;
  onBack: () => void;
  /** After a successful submit. */
  onDone: () => void;
}

/** A one-line form in place of the list; a failed submit keeps it open with the reason. */
export function PalettePromptForm({ prompt, onBack, onDone }: PalettePromptFormProps) {
  const [value, setValue] = useState(prompt.initialValue);
  const [error, setError] = useState<string | null>(null);
  const [submitting, setSubmitting] = useState(false);
  const inputRef = useRef<HTMLInputElement>(null);

  useEffect(() => inputRef.current?.select(), []);

  async function submit(event: FormEvent) {
    event.preventDefault();
    if (submitting) return;
    const invalid = prompt.validate(value);
    if (invalid) {
      setError(invalid);
      return;
    }
    setSubmitting(true);
    try {
      await prompt.submit(value);
      onDone();
    } catch (failure) {
      setError(errorMessage(failure, 'The request failed.'));
      setSubmitting(false);
    }
  }

  return (
    <form onSubmit={(event) => void submit(event)} noValidate>
      <div className="flex h-11 items-center gap-2 border-b border-line-subtle px-2">
        <IconButton
          label="Back to the command list"
          icon={<ArrowLeft />}
          size="sm"
          disabled={submitting}
          onClick={onBack}
        />
        <label htmlFor="palette-prompt" className="text-md font-medium text-fg-strong">
          {prompt.title}
        </label>
      </div>
      <div className="flex flex-col gap-2 px-4 py-3">
        <input
          ref={inputRef}
          id="palette-prompt"
          value={value}
          disabled={submitting}
          onChange={(event) => {
            setValue(event.target.value);
            setError(null);
          }}
          placeholder={prompt.placeholder}
          autoComplete="off"
          spellCheck={false}
          aria-invalid={error !== null || undefined}
          aria-describedby="palette-prompt-note"
          className={cx(
            'h-8 rounded-md border bg-surface-2 px-2.5 text-base text-fg outline-none placeholder:text-fg-muted focus-visible:ring-2 focus-visible:ring-accent',
            error ? 'border-danger' : 'border-line',
          )}
        />
        {error ? (
          <p
            id="palette-prompt-note"
            role="alert"
            className="flex items-center gap-1.5 text-sm text-danger"
          >
            <TriangleAlert aria-hidden className="size-3.5 shrink-0" />
            {error}
          </p>
        ) : (
          <p id="palette-prompt-note" className="truncate text-sm text-fg-3">
            {prompt.hint}
          </p>
        )}
      </div>
      <div className="flex justify-end gap-2 border-t border-line-subtle px-3 py-2">
        <Button type="button" variant="ghost" size="sm" disabled={submitting} onClick={onBack}>
          Cancel
        </Button>
        <Button type="submit" variant="primary" size="sm" loading={submitting}>
          {prompt.submitLabel}
        </Button>
      </div>
    </form>
  );
}
