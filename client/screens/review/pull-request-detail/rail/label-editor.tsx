import { Pencil, Plus } from 'lucide-react';
import { useState } from 'react';
import type { PullRequest } from '@vantor/contract';
import {
  Button,
  IconButton,
  Input,
  Popover,
  PopoverContent,
  PopoverTrigger,
  Tag,
} from '../../../../kit';
import { distinctLabels, labelsOf } from '../../../shared/pull-requests/pull-request-parts';
import { useRepositoryPullRequests } from '../api/get-pull-request-context';
import { useUpdatePullRequest } from '../api/use-update-pull-request';

/** Adds and removes labels; every change sends the whole new list of names. */
export function LabelEditor({ pullRequest }: { pullRequest: PullRequest }) {
  const [open, setOpen] = useState(false);
  const [name, setName] = useState('');
  const update = useUpdatePullRequest(pullRequest.id);
  const inRepository = useRepositoryPullRequests(pullRequest.repository_id, open);
  const current = labelsOf(pullRequest).map((label) => label.name);
  const others = distinctLabels(inRepository.data?.items ?? []).filter(
    (label) => !current.includes(label.name),
  );
  const typed = name.trim();
  const canAdd = typed !== '' && !current.includes(typed);

  const save = (labels: readonly string[]) =>
    update.mutate({ changes: { labels }, successTitle: 'Labels updated' });
  const add = (label: string) => save([...current, label]);

  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <IconButton
          label="Add or remove labels"
          icon={<Pencil />}
          size="xs"
          loading={update.isPending}
        />
      </PopoverTrigger>
      <PopoverContent align="end" className="flex flex-col gap-3">
        <form
          className="flex gap-2"
          onSubmit={(event) => {
            event.preventDefault();
            if (!canAdd) return;
            add(typed);
            setName('');
          }}
        >
          <Input
            size="sm"
            aria-label="New label name"
            placeholder="New label…"
            value={name}
            onChange={(event) => setName(event.target.value)}
            className="flex-1"
          />
          <Button type="submit" size="sm" disabled={!canAdd} leftIcon={<Plus className="size-3" />}>
            Add
          </Button>
        </form>
        <div className="flex flex-col gap-1.5">
          <h3 className="text-xs font-medium text-fg-muted">On this pull request</h3>
          <div className="flex flex-wrap gap-1.5">
            {labelsOf(pullRequest).map((label) => (
              <Tag
                key={label.name}
                color={label.color}
                onRemove={() => save(current.filter((entry) => entry !== label.name))}
              >
                {label.name}
              </Tag>
            ))}
          </div>
        </div>
        <div className="flex flex-col gap-1.5">
          <h3 className="text-xs font-medium text-fg-muted">Used in this repository</h3>
          {inRepository.isError ? (
            <p className="text-sm text-danger">The labels in use could not be loaded.</p>
          ) : inRepository.isPending ? (
            <p className="text-sm text-fg-3">Loading the labels in use…</p>
          ) : others.length === 0 ? (
            <p className="text-sm text-fg-3">Every known label is already applied.</p>
          ) : (
            <div className="flex flex-wrap gap-1.5">
              {others.map((label) => (
                <button
                  key={label.name}
                  type="button"
                  aria-label={`Add ${label.name}`}
                  className="rounded-full"
                  onClick={() => add(label.name)}
                >
                  <Tag color={label.color} interactive>
                    {label.name}
                  </Tag>
                </button>
              ))}
            </div>
          )}
        </div>
      </PopoverContent>
    </Popover>
  );
}
